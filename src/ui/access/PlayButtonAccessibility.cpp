/*
 * Installs, once, an accessibility factory that gives each PlayButton a Button-role interface. The
 * interface names the button from its caption, and its only action, press, calls
 * pressByAssistiveTechnology.
 */
#include "ui/access/PlayButtonAccessibility.h"

#include "ui/controls/PlayButton.h"

#include <QAccessibleWidget>

#include <mutex>

namespace ui {

namespace {

class PlayButtonInterface : public QAccessibleWidget {
public:
    explicit PlayButtonInterface(PlayButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        // An accessible name that is set explicitly wins; otherwise the caption is read without
        // its mnemonic ampersand.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const PlayButton*>(widget())->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    // Press is the only action listed, so no click action reaches assistive technology.
    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        // A disabled button ignores the request, as it would a mouse press.
        if (actionName == pressAction() && widget()->isEnabled())
            static_cast<PlayButton*>(widget())->pressByAssistiveTechnology();
    }

    // No key binding is reported for any action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* playButtonInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(PlayButton::staticMetaObject.className()))
        return nullptr;
    return new PlayButtonInterface(static_cast<PlayButton*>(object));
}

} // namespace

void readPlayButtonAsPressable() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(playButtonInterface); });
}

} // namespace ui
