#pragma once

#include <QStringList>

#include <optional>

namespace launch {

// A word written for a POSIX shell: as it is when it holds only characters that no shell
// treats specially, else in single quotes, each single quote inside written as '\''. A shell
// and splitShellWords read it back as that one word, character for character; '' for an
// empty word.
QString shellQuoted(const QString& word);

// A command as a terminal should be given it to run what splitShellWords makes of it: as
// typed when a shell reads it alike, so plain commands look as the user wrote them; otherwise
// its words joined by single spaces, each shellQuoted where a shell would read it otherwise
// (;, &, |, <, >, $, `, ~, *, ... outside single quotes). A command that does not split (an
// open quote) or that holds a comment stays as typed, for its problem to be reported.
QString shellFormOfCommand(const QString& typed);

// Splits a command into words by the POSIX shell's rules for quotes and backslashes, and
// nothing more: no variables, no ~, no command substitution, no globbing, nothing run. As in a
// shell, a word that starts with # starts a comment that runs to the end of the line. Empty for
// a text without words; nullopt when it leaves a quote open or ends in a lone backslash.
std::optional<QStringList> splitShellWords(const QString& text);

} // namespace launch
