#include "UiTests.h"
#include "ui/window/FrmAboutvex.h"
#include "ui/window/MainForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <memory>

using namespace ui;

namespace {

// Why a button's caption does not fit it, or nothing. A check box's size hint is its box and
// caption; a push button's also holds a minimum width of the style's, wider than the layout's
// small buttons, so only its caption is measured, inside the frame the style draws.
QString captionDoesNotFit(const QAbstractButton& button) {
    const QString why = QStringLiteral("\"%1\" needs %2 px, %3 has %4")
                            .arg(button.text(), QString::number(button.sizeHint().width()),
                                 button.objectName(), QString::number(button.width()));
    if (qobject_cast<const QCheckBox*>(&button))
        return button.sizeHint().width() <= button.width() ? QString() : why;
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const QSize caption = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (caption.width() <= button.width() - 2 * frame && caption.height() < button.height())
        return {};
    return QStringLiteral("\"%1\" needs %2 px, %3 has %4 inside its frame")
        .arg(button.text(), QString::number(caption.width()), button.objectName(),
             QString::number(button.width() - 2 * frame));
}

// The window's texts in LANGUAGE while it exists; English, the program's own, for "en".
class Language {
public:
    explicit Language(const QString& language) {
        if (language != QLatin1String("en") &&
            translator_.load(QStringLiteral(":/i18n/tebrix_") + language))
            installed_ = QCoreApplication::installTranslator(&translator_);
    }
    ~Language() { QCoreApplication::removeTranslator(&translator_); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    bool isAsked(const QString& language) const {
        return language == QLatin1String("en") || installed_;
    }

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace

// Every button's caption within its button, in every language the program speaks, at the
// DPI the test runs at: a caption too wide for its button is made smaller, as the layout's
// small buttons hold only the design's English.
class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionFitsItsButton_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const char* language : {"en", "de", "fr", "es"})
            for (const char* window : {"MainForm", "FrmAboutvex"})
                QTest::addRow("%s %s", language, window) << language << window;
    }

    void everyCaptionFitsItsButton() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        const Language texts(language);
        QVERIFY2(texts.isAsked(language), "the program has no such translation");
        const QTemporaryDir folder;
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("MainForm"))
            shown = std::make_unique<MainForm>(folder.path());
        else
            shown = std::make_unique<FrmAboutvex>(folder.path(), QUrl(), nullptr);
        QStringList wrong;
        for (const QAbstractButton* button : shown->findChildren<QAbstractButton*>())
            if (const QString why = captionDoesNotFit(*button); !why.isEmpty())
                wrong << why;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
};

REGISTER_UI_TEST(TestCaptions);
#include "tst_captions.moc"
