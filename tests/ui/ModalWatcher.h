#pragma once

#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QStringList>
#include <QTimer>

// Watches for modal windows while it exists: records each one and dismisses it, so a test
// never waits on a box by hand. Message boxes are answered with their OK button.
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

    ModalWatcher() {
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
};
