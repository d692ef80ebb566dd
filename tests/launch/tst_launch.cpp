#include <QProcess>
#include <QTest>
class T : public QObject {
    Q_OBJECT private slots : void x() {}
};
QTEST_GUILESS_MAIN(T)
#include "tst_launch.moc"
