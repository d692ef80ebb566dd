#pragma once

#include <QStringList>

#include <optional>

namespace launch {

// A word written for a POSIX shell: as it is when it holds only characters that no shell
// treats specially, else in single quotes, each single quote inside written as '\''. A shell
// and splitShellWords read it back as that one word, character for character; '' for an
// empty word.
QString shellQuoted(const QString& word);

// Splits a command into words by the POSIX shell's rules for quotes and backslashes, and
// nothing more: no variables, no ~, no command substitution, no globbing, nothing run. As in a
// shell, a word that starts with # starts a comment that runs to the end of the line. Empty for
// a text without words; nullopt when it leaves a quote open or ends in a lone backslash.
std::optional<QStringList> splitShellWords(const QString& text);

} // namespace launch
