#include "launch/ShellWords.h"

// GLib's parser reads quotes and backslashes as a shell does, without a shell, and is well
// kept; Debian's Qt loads GLib anyway. wordexp() is no stand-in: it expands variables and
// globs and can run commands, and QProcess::splitCommand has quoting rules of its own.
#include <glib.h>

#include <algorithm>
#include <memory>

namespace launch {

namespace {

// ASCII letters and digits, and the marks that mean nothing to a shell anywhere in a word.
bool isPlain(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           QStringView(u"_@%+:,./-").contains(c);
}

bool needsNoQuotes(const QString& word) {
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), isPlain);
}

// Characters that a shell reads as more than themselves outside quotes, where
// splitShellWords takes them as they are: operators, expansions, globs, history.
bool shellReadsSpecially(QChar c) {
    return QStringView(u";&|<>()$`*?[]{}~!^\n").contains(c);
}

// Inside double quotes a shell still expands $ and ` (and an interactive bash !).
bool shellExpandsInDoubleQuotes(QChar c) {
    return QStringView(u"$`!").contains(c);
}

// Whether a shell reads `text` as splitShellWords does: walks it with the shell's quoting
// rules and looks at what stands outside single quotes. A # that starts a word starts a
// comment for both, which ends the walk. An = in the first word would make it a variable
// assignment for a shell.
bool shellReadsAlike(const QString& text) {
    enum class Quote { None, Single, Double } quote = Quote::None;
    bool inFirstWord = false;
    bool atWordStart = true;
    bool pastFirstWord = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quote == Quote::Single) {
            if (c == u'\'')
                quote = Quote::None;
            continue;
        }
        if (quote == Quote::Double) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                quote = Quote::None;
            else if (shellExpandsInDoubleQuotes(c))
                return false;
            continue;
        }
        if (c == u' ' || c == u'\t') {
            pastFirstWord = pastFirstWord || inFirstWord;
            inFirstWord = false;
            atWordStart = true;
            continue;
        }
        if (atWordStart && c == u'#')
            return true;
        inFirstWord = !pastFirstWord;
        atWordStart = false;
        if (c == u'\\')
            ++i;
        else if (c == u'\'')
            quote = Quote::Single;
        else if (c == u'"')
            quote = Quote::Double;
        else if (shellReadsSpecially(c) || (inFirstWord && c == u'='))
            return false;
    }
    return true;
}

struct FreeWords {
    void operator()(gchar** words) const { g_strfreev(words); }
};

} // namespace

QString shellQuoted(const QString& word) {
    if (needsNoQuotes(word))
        return word;
    QString inner = word;
    inner.replace(QLatin1Char('\''), QLatin1String(R"('\'')"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString shellFormOfCommand(const QString& typed) {
    if (shellReadsAlike(typed))
        return typed;
    const std::optional<QStringList> words = splitShellWords(typed);
    // A comment would be left out of the quoted words, and with it the sign that it takes in
    // what follows the command.
    const QLatin1StringView probe("x");
    if (!words || splitShellWords(typed + QLatin1Char(' ') + probe) != *words + QStringList(probe))
        return typed;
    QStringList quoted;
    for (const QString& word : *words)
        quoted.append(shellQuoted(word));
    return quoted.join(QLatin1Char(' '));
}

std::optional<QStringList> splitShellWords(const QString& text) {
    gint count = 0;
    gchar** parsed = nullptr;
    GError* error = nullptr;
    if (!g_shell_parse_argv(text.toUtf8().constData(), &count, &parsed, &error)) {
        const bool noWords = g_error_matches(error, G_SHELL_ERROR, G_SHELL_ERROR_EMPTY_STRING);
        g_error_free(error);
        return noWords ? std::optional(QStringList()) : std::nullopt;
    }
    const std::unique_ptr<gchar*, FreeWords> words(parsed);
    QStringList result;
    result.reserve(count);
    for (gint i = 0; i < count; ++i)
        result.append(QString::fromUtf8(words.get()[i]));
    return result;
}

} // namespace launch
