#include "ShortName.h"

#include <QFileInfo>

namespace {

bool NeedsQuotes(const QString& word) {
    return std::any_of(word.begin(), word.end(),
                       [](QChar c) { return c.isSpace() || c == QLatin1Char('"'); });
}

} // namespace

QString CommandLineWord(const QString& word) {
    if (!NeedsQuotes(word))
        return word;
    QString quoted = word;
    quoted.replace(QLatin1Char('"'), QLatin1String(R"(""")"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString ShortName(const QString& path, const ShowMessage& showMessage) {
    if (QFileInfo::exists(path))
        return CommandLineWord(path);
    showMessage(kShortNameErrorText);
    return {};
}
