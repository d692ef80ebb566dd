#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>

namespace ui {

// The launcher's message: the application title as caption, the text, one OK button, modal.
// Return and Escape close it, when pressed afresh: not a key held down since before it opened.
// It is at least as wide as its caption needs. Its text can be selected with the mouse or, after
// Tab, with the keyboard, and copied. A text too long for the screen (a command line of many
// kilobytes) is shown in a scrolling view instead, so the box and its OK button stay on the screen.
// Assistive technology reads it as an alert, as it reads Qt's own message boxes.
class MessageDialog : public QDialog {
    Q_OBJECT

public:
    MessageDialog(QWidget* parent, const QString& text);

    const QString& text() const { return text_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTextHolder(const QScreen& screen);

    QString text_;
    QPushButton* ok_;
};

// Shows the message and returns when the user has dismissed it.
void showMessageBox(QWidget* parent, const QString& text);

// Shows the message once the event or signal being handled has returned, and returns at once:
// for a receiver of a signal whose sender may go while the box waits on the user, which would
// leave the sender's code running on an object that is gone. Nothing is shown if PARENT goes
// first.
void showMessageBoxLater(QWidget* parent, const QString& text);

} // namespace ui
