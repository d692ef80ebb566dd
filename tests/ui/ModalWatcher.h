#pragma once

#include "ui/window/MessageDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTimer>

// Watches for modal windows while it exists: records each one and dismisses it, so a test
// never waits on a box by hand. Message boxes are answered with their OK button. Each is
// dismissed once it has been up for leaveOpenMilliseconds, as a user reading it would.
class ModalWatcher : public QObject {
public:
    struct Seen {
        QString className;
        QString caption;
        QString text;
        bool okOnly;
        bool onScreen; // the box and its OK button within the screen's free area
        QWidget* owner;
    };

    explicit ModalWatcher(int leaveOpenMilliseconds = 0) : leaveOpen_(leaveOpenMilliseconds) {
        connect(&timer_, &QTimer::timeout, this, &ModalWatcher::dismiss);
        timer_.start(10);
    }

    QList<Seen> seen;

    QStringList texts() const {
        QStringList texts;
        for (const Seen& box : seen)
            texts.append(box.text);
        return texts;
    }

private:
    void dismiss() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (modal != open_) {
            open_ = modal;
            openFor_.start();
        }
        if (openFor_.elapsed() < leaveOpen_)
            return;
        Seen box{QString::fromLatin1(modal->metaObject()->className()),
                 modal->windowTitle(),
                 {},
                 {},
                 {},
                 modal->parentWidget()};
        if (auto* message = qobject_cast<ui::MessageDialog*>(modal)) {
            QAbstractButton* ok = message->okButton();
            box.text = message->text();
            box.okOnly = message->findChildren<QAbstractButton*>().size() == 1;
            box.onScreen = ok != nullptr && onScreen(*message, *ok);
            seen.append(box);
            if (ok != nullptr)
                ok->click();
            else
                message->close();
            return;
        }
        seen.append(box);
        modal->close();
    }

    static bool onScreen(const QWidget& box, const QWidget& ok) {
        const QRect available = box.screen()->availableGeometry();
        const QRect okOnScreen(ok.mapToGlobal(QPoint(0, 0)), ok.size());
        return available.contains(box.frameGeometry()) && available.contains(okOnScreen);
    }

    QTimer timer_;
    int leaveOpen_;
    QPointer<QWidget> open_;
    QElapsedTimer openFor_;
};
