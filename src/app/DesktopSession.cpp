/*
 * Builds the QApplication while a temporary Qt message handler holds back every message it logs. A
 * fatal message, raised when no display can be opened, instead prints a short note naming the
 * display variables and ends the process with the chosen status. Once construction succeeds, the
 * earlier handler is put back and receives the held messages in order.
 */
#include "app/DesktopSession.h"

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

// Keeps its own copies of the context's strings, so that replay can rebuild a QMessageLogContext
// after the logging call has returned.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

// startOnDesktop sets this before the QApplication exists, so it is in place before any fatal
// message can arrive.
int& failureStatus() {
    static int status = 1;
    return status;
}

QList<HeldMessage>& heldMessages() {
    static QList<HeldMessage> messages;
    return messages;
}

QByteArray describeVariable(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArray(name) + " is not set"
                           : QByteArray(name) + " is \"" + value + '"';
}

[[noreturn]] void sayDesktopNeeded() {
    // With DISPLAY unset and WAYLAND_DISPLAY set to wayland-0, this gives: DISPLAY is not set,
    // WAYLAND_DISPLAY is "wayland-0".
    QByteArray where = describeVariable("DISPLAY") + ", " + describeVariable("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        where += ", " + describeVariable("QT_QPA_PLATFORM");
    const QByteArray text = "Tebrix needs a desktop: it could not open a window on a display (" +
                            where + ").\nStart it from a graphical desktop session.\n";
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
    // Qt calls abort() once this handler returns, and static objects are in no state to be
    // destroyed in the middle of QApplication's constructor.
    std::_Exit(failureStatus());
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        sayDesktopNeeded();
    heldMessages().append(
        {type, context.category, context.file, context.function, context.line, text});
}

void replay(QtMessageHandler handler) {
    for (const HeldMessage& message : heldMessages()) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        handler(message.type, context, message.text);
    }
    heldMessages().clear();
}

} // namespace

std::unique_ptr<QApplication> startOnDesktop(int& argc, char** argv, int status) {
    failureStatus() = status;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // The held list is emptied afterwards.
    replay(previous);
    return app;
}
