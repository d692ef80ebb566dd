#include "settings/IniText.h"

#include <QByteArrayView>

#include <algorithm>

namespace settings {

namespace {

// What QSettings skips before a line.
bool isIniSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

bool isHexDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// One line of an INI text as QSettings reads it: from `start`, `length` bytes, with its first
// '=' outside quotes at `equals` (-1 when there is none).
struct IniLine {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
};

// The next line from pos on, moving pos past it; false at the end. As QSettings reads lines:
// space before a line and comment lines (';' first) are skipped, a line ends at a line break
// or a ';' outside quotes, and a backslash or an open quote carries it over a line break.
bool nextIniLine(QByteArrayView text, qsizetype& pos, IniLine& line) {
    const qsizetype size = text.size();
    bool inQuotes = false;
    line = {pos, 0, -1};
    while (line.start < size && isIniSpace(text[line.start]))
        ++line.start;
    qsizetype i = line.start;
    while (i < size) {
        const char c = text[i];
        const bool first = i == line.start;
        if ((isLineBreak(c) || c == ';') && !first && !inQuotes)
            break;
        ++i;
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (isLineBreak(c) && first) {
            ++line.start;
        } else if (c == '\\') {
            // The next character is taken as it is; a line break of two characters whole.
            if (i < size) {
                const char escaped = text[i++];
                if (i < size && isLineBreak(escaped) && isLineBreak(text[i]) && text[i] != escaped)
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';' && first) {
            while (i < size && !isLineBreak(text[i]))
                ++i;
            while (i < size && isIniSpace(text[i]))
                ++i;
            line.start = i;
        }
    }
    pos = i;
    line.length = i - line.start;
    return line.length > 0;
}

// Where the physical line that holds pos ends, past its line break.
qsizetype pastLineBreak(QByteArrayView text, qsizetype pos) {
    while (pos < text.size() && !isLineBreak(text[pos]))
        ++pos;
    if (pos < text.size())
        pos += text.sliced(pos).startsWith("\r\n") ? 2 : 1;
    return pos;
}

// A key or section name as QSettings reads it: a backslash stands for '/', %XX and %UXXXX
// for the character of that code.
QString unescapedKey(QByteArrayView escaped) {
    const QString text = QString::fromUtf8(escaped);
    QString key;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        const qsizetype digitsAt = i + 1 + (text.mid(i + 1, 1) == QLatin1String("U") ? 1 : 0);
        const qsizetype digits = digitsAt == i + 1 ? 2 : 4;
        bool isCode = false;
        const ushort code = c == QLatin1Char('%') && digitsAt + digits <= text.size()
                                ? QStringView(text).sliced(digitsAt, digits).toUShort(&isCode, 16)
                                : 0;
        if (isCode) {
            key += QChar(code);
            i = digitsAt + digits;
        } else {
            key += c;
            ++i;
        }
    }
    return key;
}

// The prefix a section heading gives the keys below it: "" for [General], else "Name/".
QString sectionPrefix(QByteArrayView heading) {
    qsizetype end = heading.indexOf(']');
    if (end < 0)
        end = heading.size();
    const QByteArrayView name = heading.first(end).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
    return unescapedKey(name) + QLatin1Char('/');
}

QByteArray valueLines(const IniSection& section) {
    QByteArray lines;
    for (auto value = section.values.begin(); value != section.values.end(); ++value)
        lines += value.key().toUtf8() + '=' + iniValueText(value.value()) + '\n';
    return lines;
}

} // namespace

QSettings::SettingsMap readIniFile(const QString& path) {
    const QSettings ini(path, QSettings::IniFormat);
    QSettings::SettingsMap keys;
    for (const QString& key : ini.allKeys()) {
        if (!key.isEmpty()) // a line of garbage can give one
            keys.insert(key, ini.value(key));
    }
    return keys;
}

QByteArray iniTextWith(const QByteArray& text, const IniSection& section) {
    const QString ourPrefix = section.name + QLatin1Char('/');
    QByteArray result;
    qsizetype copied = 0;  // text up to here is in result
    bool inserted = false; // the values are in result
    QString prefix;        // of the section the current line is in
    qsizetype pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    IniLine line;
    while (nextIniLine(text, pos, line)) {
        const QByteArrayView content = QByteArrayView(text).sliced(line.start, line.length);
        if (content.startsWith('[')) {
            prefix = sectionPrefix(content);
            if (prefix == ourPrefix && !inserted) {
                const qsizetype end = pastLineBreak(text, pos);
                result += text.sliced(copied, end - copied);
                if (!result.endsWith('\n') && !result.endsWith('\r'))
                    result += '\n';
                result += valueLines(section);
                copied = end;
                inserted = true;
            }
        } else if (line.equals >= 0) {
            const QString key =
                prefix + unescapedKey(content.first(line.equals - line.start).trimmed());
            if (key.startsWith(ourPrefix) && section.values.contains(key.mid(ourPrefix.size()))) {
                result += text.sliced(copied, line.start - copied);
                copied = pastLineBreak(text, pos);
            }
        }
    }
    result += text.sliced(copied);
    if (inserted)
        return result;
    if (!result.isEmpty())
        result += result.endsWith('\n') ? "\n" : "\n\n";
    return result + '[' + section.name.toUtf8() + "]\n" + valueLines(section);
}

QByteArray iniValueText(const QString& value) {
    // QSettings' typed values start with @: a text that holds a NUL is one of them, and one
    // that starts with @ is marked by another.
    const QString text = value.contains(QChar::Null) ? QStringLiteral("@String(%1)").arg(value)
                         : value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value
                                                              : value;
    QByteArray result;
    QString plain; // characters written as they are, in UTF-8
    bool quoted = false;
    bool escapeHexDigit = false; // after an escape that a hex digit would continue
    const auto escape = [&](const QByteArray& escaped) {
        result += plain.toUtf8() + escaped;
        plain.clear();
    };
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == ';' || code == ',' || code == '=')
            quoted = true; // else the text reads as a list
        if (escapeHexDigit && isHexDigit(code)) {
            escape("\\x" + QByteArray::number(code, 16));
            continue;
        }
        escapeHexDigit = false;
        static constexpr char kNamed[] = "0abtnvfr";
        static constexpr char16_t kNamedCodes[] = {0, '\a', '\b', '\t', '\n', '\v', '\f', '\r'};
        const auto* named = std::find(std::begin(kNamedCodes), std::end(kNamedCodes), code);
        if (named != std::end(kNamedCodes)) {
            escape(QByteArray("\\") + kNamed[named - kNamedCodes]);
            escapeHexDigit = code == 0;
        } else if (code == '"' || code == '\\') {
            escape(QByteArray("\\") + char(code));
        } else if (code <= 0x1f) {
            escape("\\x" + QByteArray::number(code, 16));
            escapeHexDigit = true;
        } else {
            plain += c;
        }
    }
    escape({});
    if (quoted || result.startsWith(' ') || result.endsWith(' '))
        return '"' + result + '"';
    return result;
}

} // namespace settings
