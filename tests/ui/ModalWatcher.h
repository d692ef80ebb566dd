#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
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
                 modal->parentWidget()};
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            box.text = message->text();
            box.okOnly = message->standardButtons() == QMessageBox::Ok;
            seen.append(box);
            if (QAbstractButton* ok = message->button(QMessageBox::Ok))
                ok->click();
            else
                message->close();
            return;
        }
        seen.append(box);
        modal->close();
    }

    QTimer timer_;
};
