#pragma once

#include "settings/OptionSettings.h"
#include "ui/FolderReads.h"

#include <QUrl>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace launch {
struct ProgramEnd;
}

namespace ui {

class BackgroundLaunch;
class GameListModel;
class GameListView;
class OptionCheckBox;
class PlayButton;
class ReadingPage;
class StatusPanels;

// The launcher's main window: the game list, the options, Play and "?", and the status
// bar. Its load handler does all start-up work; each handler is one user action. Whatever
// touches the folder runs on a thread of its own, so the window always answers. The window
// is shown once start-up is done, or after kProgressDelay with the read's progress.
class MainForm : public QWidget {
    Q_OBJECT

public:
    // What a window opened on a folder named on the command line shows.
    struct FolderView {
        QString imageFolder;      // listed, and where games start
        QUrl guide;               // what Doc opens: the program's own guide
        QString selectedFileName; // the image to select once the list is filled; may be empty
        QString folderName;       // added to the caption, to tell windows apart
    };

    // The program's folder is the folder of images and holds the guide.
    explicit MainForm(const QString& programFolder, QWidget* parent = nullptr);
    explicit MainForm(const FolderView& view, QWidget* parent = nullptr);
    // Reads the images through `reads` (tests hold them on a latch).
    MainForm(const FolderView& view, HeaderReads reads, QWidget* parent = nullptr);

    // A read done within this long shows no progress: the list comes in one step.
    static constexpr int kProgressDelay = 150; // ms

    void setVisible(bool visible) override;
    // Whether a read of the folder or of a selected game's flags is going on.
    bool isReading() const;

    // The list's only line when the folder holds no images at start-up.
    static QString placeholderText();

public slots:
    void Form_Load();
    void List1_Click();
    void List1_DblClick();
    void List1_MouseDown(Qt::MouseButton button);
    void Command1_Click();                           // "?": the About box
    void Command2_MouseDown(Qt::MouseButton button); // "Play"

signals:
    // The list shows the newest read of the folder; at start-up also the first entry is
    // selected and the options are loaded.
    void gameListReady();
    // The status bar shows the newest selection's file name and flags.
    void gameShown();

private:
    void createControls();
    void explainOptions();
    void placeControls();
    void connectHandlers();

    // Reads the folder again on threads of its own; the list is filled, sorted, in one step
    // when the newest read is in (showGameList).
    void RefreshGameList();
    void showGameList(const catalogue::GameListRead& read);
    QString readFailureText() const;
    QString folderUnreadableText() const;
    void showGame(const QString& fileName, catalogue::GameFlags flags);
    void showReadingProgress();
    void showListArea(bool list);
    void finishStartUp();
    void releaseShow();
    void showStoredOptions();
    void launchSelected(Qt::MouseButton button);
    void showEarlyFailure(const launch::ProgramEnd& end);

    // The one place the option controls meet the option values.
    settings::OptionValues currentOptions() const;
    void showOptions(const settings::OptionValues& values);

    QString selectedEntry() const;
    bool listHoldsGames() const;
    int initialRow();

    QString programFolder_;
    QUrl guide_;
    QString pendingSelection_;
    GameListModel* games_;
    FolderReads* reads_;
    BackgroundLaunch* launches_;
    QTimer* progressTimer_;
    ReadingPage* readingPage_;
    int folderError_ = 0; // why the newest read could not read the folder itself, or 0
    bool startingUp_ = true;
    bool optionsLoaded_ = false;
    bool firstGamePending_ = false;
    bool showHeld_ = true;
    bool showWanted_ = false;
    QGroupBox* Frame1;              // the "Games" frame around the list
    GameListView* List1;            // the game list
    QGroupBox* Frame2;              // the "Options" frame
    OptionCheckBox* NoCRCCheck;     // "Disable crc"
    OptionCheckBox* EnableCGBCheck; // "Enable Color GameBoy"
    OptionCheckBox* AutoCGBCheck;   // "Use CGB only where applicable", always greyed
    OptionCheckBox* AltCmdCheck;    // "Use other:"
    QLineEdit* AltCmdText;          // the other command
    QPushButton* Command1;          // "?", the About box
    PlayButton* Command2;           // "Play"
    StatusPanels* StatusBar1;       // file name, SGB and CGB panels
};

} // namespace ui
