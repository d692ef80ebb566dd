#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Something at a path that is no regular file, or a file no store or image should be read
// whole, made the way a test names it: "folder", "fifo", "socket", "huge file" (4 GiB, a
// hole) or "link to TARGET". Reading any of them must neither block nor read without end.
inline void makeAwkwardFile(const QString& kind, const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QByteArray bytes = QFile::encodeName(path);
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(bytes.constData(), 0600), 0);
    } else if (kind == "socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(bytes.size()) < sizeof address.sun_path);
        std::copy(bytes.begin(), bytes.end(), address.sun_path);
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        QCOMPARE(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(listen(listener, 1), 0); // left open: a live socket, as a program would keep
    } else if (kind.startsWith("link to ")) {
        QVERIFY(QFile::link(kind.mid(8), path));
    } else if (kind == "huge file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(1) << 32));
    } else {
        QFAIL(qPrintable("no such kind: " + kind));
    }
}
