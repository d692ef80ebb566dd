#pragma once

#include <QString>

#include <functional>

namespace launch {

// Shows a modal message (OK only, the application title as caption) and returns when the
// user has dismissed it. The windows supply the real box; tests record the text.
using ShowMessage = std::function<void(const QString& text)>;

// Every text the launcher shows of its own, in one place, each made when it is shown so that
// it comes in the user's language. Where a text names a control, it names it by the caption
// the window shows.

QString shortNameErrorText();
QString noGameSelectedText(const QString& folder);
QString programFolderNotFoundText();
// A folder named on the command line that the launcher cannot enter.
QString folderNotUsableText(const QString& folder);
QString emptyCommandText();
QString openQuoteText();
QString takesInTheRestText();
QString noImagesText(const QString& folder);
QString notOnPathText(const QString& program, bool otherCommand,
                      const QString& foundElsewhere = {});
QString notExecutableText(const QString& program);
QString couldNotStartText(const QString& program);
// A launch has waited on the folder of images for some seconds.
QString folderNotAnsweringText(const QString& folder);
// OUTPUT: the last lines the program wrote to its standard and error output.
QString earlyFailureText(const QString& program, bool signalled, int status, const QString& output);

} // namespace launch
