#include "launch/ShortName.h"

#include <QFileInfo>

namespace launch {

namespace {

bool needsQuotes(const QString& word) {
    return std::any_of(word.begin(), word.end(),
                       [](QChar c) { return c.isSpace() || c == QLatin1Char('"'); });
}

} // namespace

QString commandLineWord(const QString& word) {
    if (!needsQuotes(word))
        return word;
    QString quoted = word;
    quoted.replace(QLatin1Char('"'), QLatin1String(R"(""")"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString ShortName(const QString& path, const ShowMessage& showMessage) {
    if (QFileInfo::exists(path))
        return commandLineWord(path);
    showMessage(kShortNameErrorText);
    return {};
}

} // namespace launch
