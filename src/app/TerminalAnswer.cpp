#include "app/TerminalAnswer.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Main)
};

} // namespace

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// An answer a script reads from standard output (a full disk, a closed pipe) must not look
// like one that arrived: the error goes to stderr and the status says it.
int answer(const QString& text, int status) {
    errno = 0;
    print(stdout, text);
    if (!std::ferror(stdout))
        return status;
    const QString why = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
    print(stderr,
          Texts::tr("Cannot write the answer to standard output: %1").arg(why) + QLatin1Char('\n'));
    return kWriteErrorStatus;
}
