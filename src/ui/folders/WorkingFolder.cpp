#include "ui/folders/WorkingFolder.h"

#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

namespace ui {

// POSIX rather than QDir::setCurrent: the way back is a descriptor of the folder before,
// which still leads there when that folder's path is not valid UTF-8 (Qt could not name it)
// or has been renamed meanwhile.
void runInFolder(const QString& folder, const std::function<void()>& work) {
    const int before = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool entered = before >= 0 && ::chdir(QFile::encodeName(folder).constData()) == 0;
    const auto back = qScopeGuard([&] {
        // Cannot fail on a folder held open; were it to, staying in the program folder would
        // harm nothing: the launcher's paths start from that folder, or are absolute.
        if (entered) {
            [[maybe_unused]] const int ignored = ::fchdir(before);
        }
        if (before >= 0)
            ::close(before);
    });
    work();
}

} // namespace ui
