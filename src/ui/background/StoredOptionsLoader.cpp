#include "ui/background/StoredOptionsLoader.h"

#include "common/BackgroundThreads.h"

#include <QTimer>

namespace ui {

StoredOptionsLoader::StoredOptionsLoader(QObject* parent)
    : QObject(parent), post_(this), bound_(new QTimer(this)) {
    bound_->setSingleShot(true);
    connect(bound_, &QTimer::timeout, this, [this] { finish(std::nullopt); });
}

void StoredOptionsLoader::start() {
    reading_ = true;
    bound_->start(kBound);
    // A read that hangs on the store is a reading thread: the program may end while it waits.
    const bool started = common::startDetachedRead([this, send = post_.sender()] {
        const settings::OptionValues values = settings::LoadOptions(*settings::openOptionStore());
        // `this` is only reached on the window's thread, and only while it exists.
        send([this, values] { finish(values); });
    });
    if (!started)
        QMetaObject::invokeMethod(
            this, [this] { finish(std::nullopt); }, Qt::QueuedConnection);
}

void StoredOptionsLoader::finish(const std::optional<settings::OptionValues>& values) {
    if (!std::exchange(reading_, false))
        return; // the bound passed first
    bound_->stop();
    if (values)
        emit read(*values);
    else
        emit notRead();
}

} // namespace ui
