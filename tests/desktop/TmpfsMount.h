#pragma once

#include <QString>

// A small empty tmpfs mounted on a folder with mount(2) FLAGS (MS_RDONLY, MS_NOEXEC), to
// stand for a card or a share that takes no files or runs no programs. Mounting needs
// root; error() says why it failed. Unmounted when this goes out of scope.
class TmpfsMount {
public:
    TmpfsMount(const QString& folder, unsigned long flags);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool isMounted() const { return error_.isEmpty(); }
    QString error() const { return error_; }

private:
    QByteArray folder_;
    QString error_;
};
