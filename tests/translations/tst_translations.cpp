#include "Isolation.h"
#include "app/Translations.h"
#include "launch/Messages.h"
#include "ui/window/FrmAboutvex.h"
#include "ui/window/MainForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QXmlStreamReader>

// The desktop's language is what Qt reads from the environment when the process starts, so
// each language is seen by a process of its own: this program again, in the mode below, for
// the windows, and the built launcher for its command line. Neither needs the locale to be
// installed on the machine.

namespace {

constexpr char kWindowTextsMode[] = "--window-texts";

// A row's environment: the parent's, with the language settings of SETTINGS alone
// ("LANG=de_DE.UTF-8 LANGUAGE=fr").
QProcessEnvironment desktopLanguage(const QString& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_"))
            environment.remove(name);
    for (const QString& setting : settings.split(' ', Qt::SkipEmptyParts))
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    return environment;
}

// One "KEY<tab>TEXT" line, line breaks in TEXT written as \r and \n.
void say(QTextStream& out, const QString& key, const QString& text) {
    if (!text.isEmpty())
        out << key << '\t'
            << QString(text)
                   .replace('\r', QStringLiteral("\\r"))
                   .replace('\n', QStringLiteral("\\n"))
            << '\n';
}

void sayWindow(QTextStream& out, const QString& window, const QWidget& top) {
    say(out, window + ".windowTitle", top.windowTitle());
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        const QString key = window + '/' + widget->objectName();
        if (widget->objectName().isEmpty())
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            say(out, key + ".text", button->text());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            say(out, key + ".text", label->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            say(out, key + ".title", group->title());
        say(out, key + ".toolTip", widget->toolTip());
        say(out, key + ".accessibleName", widget->accessibleName());
    }
}

// The windows as the program makes them, on a folder without images, and a few messages,
// written on stdout. Qt's own translations are the stand-ins in QT_FIXTURE_FOLDER.
int sayWindowTexts(int argc, char** argv) {
    QApplication application(argc, argv);
    translateApplication(QStringLiteral(QT_FIXTURE_FOLDER));
    const IsolatedSettings settings;
    const QTemporaryDir folder;
    ui::MainForm form(folder.path());
    form.showWhenReady();
    const auto* list = form.findChild<QListView*>(QStringLiteral("List1"));
    if (!QTest::qWaitFor([list] { return list->model()->rowCount() > 0; }, 20000))
        return 1;
    QTextStream out(stdout);
    sayWindow(out, QStringLiteral("MainForm"), form);
    say(out, QStringLiteral("MainForm/List1.row0"), list->model()->index(0, 0).data().toString());
    const ui::FrmAboutvex about(folder.path(), QUrl(), &form);
    sayWindow(out, QStringLiteral("FrmAboutvex"), about);
    say(out, QStringLiteral("message.shortName"), launch::shortNameErrorText());
    say(out, QStringLiteral("message.couldNotStart"), launch::couldNotStartText("ZAMP"));
    say(out, QStringLiteral("qt.lookIn"), QCoreApplication::translate("QFileDialog", "Look in:"));
    return 0;
}

// Xvfb on a display of its own choosing, for as long as the object lives. It must not reset
// when its last client goes, or the next one to connect meanwhile is refused.
class PrivateXServer {
public:
    PrivateXServer() {
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "800x600x24",
                                               "-nolisten", "tcp", "-noreset"});
        if (server_.waitForReadyRead(20000))
            display_ = ':' + QString::fromLatin1(server_.readLine().trimmed());
    }
    ~PrivateXServer() {
        server_.kill();
        server_.waitForFinished();
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Empty where the server did not start.
    QString display() const { return display_ == u":" ? QString() : display_; }

private:
    QProcess server_;
    QString display_;
};

// The names of the windows on DISPLAY whose names hold "Tebrix", as a window manager reads them.
QStringList tebrixWindowNames(const QString& display) {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), {"search", "--name", "Tebrix", "getwindowname", "%@"});
    xdotool.waitForFinished(10000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// What a translation must keep of its source, whatever the language.
struct Kept {
    QStringList markers; // %1, %L2, %n, sorted
    qsizetype lineBreaks;
    QString leadingSpace, trailingSpace;
};

bool hasEllipsis(const QString& text) {
    return text.contains(u'…') || text.contains(QLatin1String("..."));
}

Kept keptOf(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%L?[0-9]+|%n"));
    Kept kept{{}, text.count('\n'), {}, {}};
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        kept.markers << match.captured();
    kept.markers.sort();
    const QString trimmed = text.trimmed();
    const qsizetype at = trimmed.isEmpty() ? text.size() : text.indexOf(trimmed);
    kept.leadingSpace = text.left(at);
    kept.trailingSpace = text.mid(at + trimmed.size());
    return kept;
}

struct Message {
    QString source;
    QStringList translations; // one, or each plural form
};

// The text of the element the reader stands on, or of each plural form in it. A character
// XML cannot hold (the CR of a CR LF) is written as <byte value="xd"/>.
QStringList tsTexts(QXmlStreamReader& xml) {
    QStringList forms;
    QString text;
    const QString element = xml.name().toString();
    while (!xml.atEnd() &&
           !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == element)) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(
                xml.attributes().value(QLatin1StringView("value")).mid(1).toUShort(nullptr, 16));
        else if (xml.isStartElement() && xml.name() == u"numerusform")
            forms += tsTexts(xml);
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

QList<Message> messagesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source")
            messages.append({tsTexts(xml).constFirst(), {}});
        else if (xml.name() == u"translation" && !messages.isEmpty())
            messages.last().translations = tsTexts(xml);
    }
    return xml.hasError() ? QList<Message>{} : messages;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void theWindowsSpeakTheDesktopsLanguage_data();
    void theWindowsSpeakTheDesktopsLanguage();
    void theProgramsWindowSpeaksTheDesktopsLanguage_data();
    void theProgramsWindowSpeaksTheDesktopsLanguage();
    void theCommandLineSpeaksTheDesktopsLanguage_data();
    void theCommandLineSpeaksTheDesktopsLanguage();
    void eachTranslationKeepsItsLanguagesConventions_data();
    void eachTranslationKeepsItsLanguagesConventions();

private:
    const QHash<QString, QString>& windowTextsUnder(const QString& language);

    QHash<QString, QHash<QString, QString>> windowTexts_;
};

const QHash<QString, QString>& TestTranslations::windowTextsUnder(const QString& language) {
    if (!windowTexts_.contains(language)) {
        QProcess child;
        child.setProcessEnvironment(desktopLanguage(language));
        child.start(QCoreApplication::applicationFilePath(), {kWindowTextsMode});
        QHash<QString, QString> texts;
        if (child.waitForFinished(60000) && child.exitCode() == 0) {
            for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n'))
                if (line.contains('\t'))
                    texts.insert(line.section('\t', 0, 0), line.section('\t', 1));
        } else {
            qWarning() << "the window texts under" << language
                       << "were not told:" << child.readAllStandardError();
        }
        windowTexts_.insert(language, texts);
    }
    return windowTexts_[language];
}

void TestTranslations::theWindowsSpeakTheDesktopsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* language, const char* key, const QString& expected) {
        QTest::addRow("%s %s", language, key) << language << key << expected;
    };
    // A text in English (the design's own, exactly, under an English desktop or none),
    // German, French and Spanish.
    const auto text = [&row](const char* key, const QString& english, const QString& german,
                             const QString& french, const QString& spanish) {
        for (const char* language : {"LANG=C.UTF-8", "LANG=en_US.UTF-8", "LANG=en_GB.UTF-8"})
            row(language, key, english);
        row("LANG=de_DE.UTF-8", key, german);
        row("LANG=fr_FR.UTF-8", key, french);
        row("LANG=es_ES.UTF-8", key, spanish);
    };
    text("MainForm.windowTitle", "vexwerk's Tebrix", "vexwerks Tebrix", "Tebrix de vexwerk",
         "Tebrix de vexwerk");
    text("MainForm/Frame1.title", "Games", "Spiele", "Jeux", "Juegos");
    text("MainForm/Frame2.title", "Options", "Optionen", "Options", "Opciones");
    text("MainForm/NoCRCCheck.text", "Disable crc", "CRC abschalten", "Désactiver le CRC",
         "Desactivar CRC");
    text("MainForm/EnableCGBCheck.text", "Enable Color GameBoy", "Color-GameBoy-Modus",
         "Mode Color GameBoy", "Activar Color GameBoy");
    text("MainForm/AutoCGBCheck.text", "Use CGB only where applicable", "CGB nur bei CGB-Spielen",
         "CGB seulement si possible", "Usar CGB solo donde se pueda");
    text("MainForm/AltCmdCheck.text", "Use other:", "Befehl:", "Autre\u00a0:", "Otro:");
    text("MainForm/Command1.text", "?", "?", "?", "?");
    text("MainForm/Command2.text", "Play", "Spielen", "Jouer", "Jugar");
    text("MainForm/List1.row0", "No GB roms :)", "Keine GB-ROMs :)", "Aucune ROM GB :)",
         "Sin ROMs de GB :)");
    text("FrmAboutvex.windowTitle", "About...", "Über...", "À propos…", "Acerca de...");
    text("FrmAboutvex/Command3.text", "vexwerk homepage", "vexwerk-Homepage", "Site de vexwerk",
         "Web de vexwerk");
    text("FrmAboutvex/Command4.text", "Send e-mail", "E-Mail senden", "Envoyer un courriel",
         "Enviar correo");
    text("FrmAboutvex/Command2.text", "Doc", "Hilfe", "Doc", "Guía");
    text("FrmAboutvex/Command1.text", "Ok", "OK", "OK", "Aceptar");
    text("message.shortName",
         "Error in ShortName\\r\\n\\r\\nDon't rename romsets during Wlx operations !",
         "Fehler in ShortName\\r\\n\\r\\nBenennen Sie während Wlx-Vorgängen keine ROM-Sets um!",
         "Erreur dans ShortName\\r\\n\\r\\nNe renommez pas de jeux de ROM pendant les opérations "
         "Wlx\u202f!",
         "Error en ShortName\\r\\n\\r\\n¡No cambie el nombre de los juegos de ROM durante las "
         "operaciones Wlx!");
    text("message.couldNotStart", "Could not start \"ZAMP\".",
         "„ZAMP“ konnte nicht gestartet werden.", "Impossible de lancer «\u202fZAMP\u202f».",
         "No se pudo iniciar «ZAMP».");
    // Qt's own texts follow the program's language: German has a stand-in of Qt's.
    text("qt.lookIn", "Look in:", "Suchen in (Testdatei):", "Look in:", "Look in:");
    // A region of a language the program has; the first language of LANGUAGE that has a
    // translation; LC_ALL, then LC_MESSAGES, before LANG.
    row("LANG=de_AT.UTF-8", "MainForm/Command2.text", "Spielen");
    row("LANG=fr_CA.UTF-8", "MainForm/Command2.text", "Jouer");
    row("LANG=es_MX.UTF-8", "MainForm/Command2.text", "Jugar");
    row("LANG=en_US.UTF-8 LANGUAGE=es:de", "MainForm/Command2.text", "Jugar");
    row("LANG=en_US.UTF-8 LANGUAGE=it:fr", "MainForm/Command2.text", "Jouer");
    row("LANG=en_US.UTF-8 LANGUAGE=it:fr", "qt.lookIn", "Look in:"); // Qt's French, not Italian
    row("LANG=en_US.UTF-8 LC_MESSAGES=de_DE.UTF-8", "MainForm/Command2.text", "Spielen");
    row("LANG=de_DE.UTF-8 LC_ALL=fr_FR.UTF-8", "MainForm/Command2.text", "Jouer");
    // A language the program lacks stays English throughout, Qt's texts too.
    row("LANG=it_IT.UTF-8", "MainForm.windowTitle", "vexwerk's Tebrix");
    row("LANG=it_IT.UTF-8", "qt.lookIn", "Look in:");
}

void TestTranslations::theWindowsSpeakTheDesktopsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QHash<QString, QString>& texts = windowTextsUnder(language);
    QVERIFY2(!texts.isEmpty(), "the windows told no texts");
    QCOMPARE(texts.value(key), expected);
}

void TestTranslations::theProgramsWindowSpeaksTheDesktopsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("C") << "LANG=C.UTF-8"
                       << "vexwerk's Tebrix — games";
    QTest::newRow("de") << "LANG=de_DE.UTF-8"
                        << "vexwerks Tebrix – games";
    QTest::newRow("fr") << "LANG=fr_FR.UTF-8"
                        << "Tebrix de vexwerk — games";
    QTest::newRow("es") << "LANG=es_ES.UTF-8"
                        << "Tebrix de vexwerk — games";
}

// The built launcher's own window on a private X server: the window's texts are put in the
// desktop's language once the window's application object exists.
void TestTranslations::theProgramsWindowSpeaksTheDesktopsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, caption);
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("The program's own window is read on a private X server: Xvfb and xdotool");
    const PrivateXServer server;
    if (server.display().isEmpty())
        QSKIP("Xvfb did not start");
    const QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("games")));
    QProcessEnvironment environment = desktopLanguage(language);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess tebrix;
    tebrix.setProcessEnvironment(environment);
    tebrix.start(TEBRIX_EXECUTABLE, {home.filePath(QStringLiteral("games"))});
    // Polled against the clock: each look starts xdotool, which takes long on a busy machine.
    const QDeadlineTimer deadline(20000);
    QStringList names;
    while (!(names = tebrixWindowNames(server.display())).contains(caption) &&
           !deadline.hasExpired())
        QTest::qWait(100);
    QVERIFY2(names.contains(caption), qPrintable(names.join(u", ")));
    tebrix.kill();
    tebrix.waitForFinished();
}

void TestTranslations::theCommandLineSpeaksTheDesktopsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("status");
    // What --help, a usage error, a menu change and a path that names nothing say.
    const auto rows = [](const char* language, const char* help, const char* usage,
                         const char* menu, const char* path) {
        QTest::addRow("%s help", language) << language << QStringList{"--help"} << help << 0;
        QTest::addRow("%s usage", language)
            << language << QStringList{"--remove-from-menu"} << usage << 2;
        QTest::addRow("%s menu", language)
            << language << QStringList{"--remove-from-menu", "{home}"} << menu << 0;
        QTest::addRow("%s path", language)
            << language << QStringList{"{home}/missing.gb"} << path << 2;
    };
    rows("LANG=C.UTF-8", "Lists the Game Boy cartridge images (.gb, .cgb, .gbc) of a folder",
         "Name the folder whose menu entry to change.\n", "The menu holds no entry for {home}.\n",
         "No such folder or file: {home}/missing.gb\n");
    rows("LANG=de_DE.UTF-8", "Listet die Game-Boy-ROM-Dateien (.gb, .cgb, .gbc) eines Ordners",
         "Nennen Sie den Ordner, dessen Menüeintrag geändert werden soll.\n",
         "Das Menü hat keinen Eintrag für {home}.\n",
         "Ordner oder Datei nicht gefunden: {home}/missing.gb\n");
    rows("LANG=fr_FR.UTF-8",
         "Liste les images de cartouche Game Boy (.gb, .cgb, .gbc) d’un dossier",
         "Nommez le dossier dont l’entrée de menu doit changer.\n",
         "Le menu n’a aucune entrée pour {home}.\n",
         "Dossier ou fichier introuvable\u00a0: {home}/missing.gb\n");
    rows("LANG=es_ES.UTF-8",
         "Muestra las imágenes de cartucho de Game Boy (.gb, .cgb, .gbc) de una carpeta",
         "Indique la carpeta cuya entrada de menú hay que cambiar.\n",
         "El menú no tiene ninguna entrada para {home}.\n",
         "No existe la carpeta o el archivo: {home}/missing.gb\n");
}

// The built launcher, without a display, so a refusal is said on stderr alone.
void TestTranslations::theCommandLineSpeaksTheDesktopsLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(int, status);
    const QTemporaryDir home;
    arguments.replaceInStrings(QStringLiteral("{home}"), home.path());
    expected.replace(QStringLiteral("{home}"), home.path());
    QProcessEnvironment environment = desktopLanguage(language);
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME"})
        environment.remove(name);
    environment.insert(QStringLiteral("HOME"), home.path());
    QProcess tebrix;
    tebrix.setProcessEnvironment(environment);
    tebrix.setProcessChannelMode(QProcess::MergedChannels);
    tebrix.start(TEBRIX_EXECUTABLE, arguments);
    QVERIFY(tebrix.waitForFinished(20000));
    const QString said = QString::fromUtf8(tebrix.readAll());
    QVERIFY2(said.contains(expected), qPrintable(said));
    QCOMPARE(tebrix.exitCode(), status);
}

void TestTranslations::eachTranslationKeepsItsLanguagesConventions_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("openingQuote");
    QTest::addColumn<QString>("closingQuote");
    QTest::addColumn<bool>("spaceBeforeDoublePunctuation");
    QTest::newRow("German") << "tebrix_de.ts"
                            << "„"
                            << "“" << false;
    QTest::newRow("Spanish") << "tebrix_es.ts"
                             << "«"
                             << "»" << false;
    QTest::newRow("French") << "tebrix_fr.ts"
                            << "«\u202f"
                            << "\u202f»" << true;
}

// Each translation keeps its source's place markers, line breaks and the white space at its
// ends, writes quotes the language's way and an ellipsis where the source has one (the
// design's "About..." too, which a translation may write typographically); French
// keeps a no-break space before : ; ! ? (a :) is no colon).
void TestTranslations::eachTranslationKeepsItsLanguagesConventions() {
    QFETCH(QString, file);
    QFETCH(QString, openingQuote);
    QFETCH(QString, closingQuote);
    QFETCH(bool, spaceBeforeDoublePunctuation);
    const QList<Message> messages = messagesOf(QStringLiteral(TEBRIX_TS_FOLDER "/") + file);
    QVERIFY(!messages.isEmpty());
    static const QRegularExpression doublePunctuation(QStringLiteral("(.)[:;!?](?!\\))"));
    for (const auto& [source, translations] : messages) {
        for (const QString& translation : translations) {
            const QByteArray where = "in the translation of \"" + source.toUtf8() + '"';
            const Kept sourceKeeps = keptOf(source), translationKeeps = keptOf(translation);
            QVERIFY2(translationKeeps.markers == sourceKeeps.markers, where);
            QVERIFY2(translationKeeps.lineBreaks == sourceKeeps.lineBreaks, where);
            QVERIFY2(translationKeeps.leadingSpace == sourceKeeps.leadingSpace, where);
            QVERIFY2(translationKeeps.trailingSpace == sourceKeeps.trailingSpace, where);
            QVERIFY2(!translation.contains('"'), where + ": straight quotes");
            QVERIFY2(translation.count(openingQuote) == translation.count(closingQuote),
                     where + ": unpaired quotes");
            QVERIFY2(translation.count(openingQuote) >= source.count('"') / 2, where + ": quotes");
            QVERIFY2(hasEllipsis(source) == hasEllipsis(translation), where + ": ellipsis");
            if (!spaceBeforeDoublePunctuation || source == u"?")
                continue;
            for (const QRegularExpressionMatch& match : doublePunctuation.globalMatch(translation))
                QVERIFY2(match.captured(1) == u"\u00a0" || match.captured(1) == u"\u202f",
                         where + ": no no-break space before " + match.captured().toUtf8());
        }
    }
}

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], kWindowTextsMode) == 0)
        return sayWindowTexts(argc, argv);
    const QApplication application(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
