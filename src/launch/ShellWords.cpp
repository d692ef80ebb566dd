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
