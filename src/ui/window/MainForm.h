#pragma once

#include "ui/window/FolderView.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace catalogue {
struct GameFlags;
struct GameListRead;
} // namespace catalogue

namespace launch {
struct ProgramEnd;
}

namespace settings {
struct OptionValues;
}

namespace ui {

class BackgroundLaunch;
class FolderReads;
class FolderFollow;
class GameListModel;
class GameListView;
class OpeningWait;
class OptionCheckBox;
class PlayButton;
class ReadingPage;
class StatusPanels;
class StoredOptionsLoader;
struct FolderOpening;
struct HeaderReads;

// The launcher's main window: the game list, the options, Play and "?", and the status
// bar. Its load handler does all start-up work; each handler is one user action. Whatever
// touches the folder or the store runs on a thread of its own, so the window always answers.
// The window is shown once the list is in, or after kProgressDelay with the read's progress
// (see StartUp).
class MainForm : public QWidget {
    Q_OBJECT

public:
    // The program's folder is the folder of images; Doc opens the program's guide.
    explicit MainForm(const QString& programFolder, QWidget* parent = nullptr);
    explicit MainForm(const FolderView& view, QWidget* parent = nullptr);
    // Reads the images through `reads` (tests hold them on a latch).
    MainForm(const FolderView& view, HeaderReads reads, QWidget* parent = nullptr);

    // A read done within this long shows no progress: the list comes in one step.
    static constexpr int kProgressDelay = 150; // ms

    // Shows the window when start-up allows: at once if it is far enough (see StartUp).
    void showWhenReady();
    // Whether a read of the folder, of a selected game's flags or of the options is going on.
    bool isReading() const;

    // The list's only line when the folder holds no images at start-up.
    static QString placeholderText();

    // Shows the folder PATH names (an image selects itself in its folder) in place of the
    // one shown, as if the window had been opened on it, once a look at the path has
    // answered (see FolderLook; a newer path wins over one still looked at); a path that
    // cannot be shown is named in a message box. Ctrl+O asks for a folder; a folder or an
    // image dropped on the window comes here too.
    void openPath(const QByteArray& path);

public slots:
    void Form_Load();
    void List1_Click();
    void List1_DblClick();
    void List1_MouseDown(Qt::MouseButton button);
    void Command1_Click();                           // "?": the About box
    void Command2_MouseDown(Qt::MouseButton button); // "Play"

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    // The list shows the newest read of the folder; at start-up also the first entry is
    // selected and the options are in.
    void gameListReady();
    // The status bar shows the newest selection's file name and flags.
    void gameShown();

private:
    // Start-up, stage by stage, in this order; a stage may be skipped, never gone back to.
    enum class StartUp {
        Reading,   // the folder and the options are read; the window is held back, up to
                   // kProgressDelay, so that a quick read shows its list at once
        Progress,  // past it, shown with the read's progress in the list's place
        FirstGame, // the list is in, its first game selected; held back for its flags,
                   // within the same delay
        Options,   // and for the stored options, within the same delay, so that the window
                   // appears as it stays
        Shown,     // shown with the list
        Ready,     // and the options are in: gameListReady
    };
    // The options' read, which start-up waits for to be Ready, and to be shown within
    // kProgressDelay.
    enum class StoredOptions {
        Reading, // the boxes keep their first state
        Shown,   // the boxes show what the store holds
        Unread,  // no answer in time: the boxes show the defaults, and Play does not save
                 // them over a store whose content is not known
    };

    void createControls();
    void explainOptions();
    void placeControls();
    void connectHandlers();
    void showCaption(const QString& folderName);
    void openChosenFolder();
    void showOpening(const FolderOpening& opening);
    void showFolder(const FolderView& view);

    // Reads the folder again on threads of its own; the list is filled, sorted, in one step
    // when the newest read is in (showGameList).
    void RefreshGameList();
    void showGameList(const catalogue::GameListRead& read);
    QString readFailureText() const;
    QString folderUnreadableText() const;
    void showGame(const QString& fileName, catalogue::GameFlags flags);
    void showReadingProgress();
    void showListArea(bool list);
    void selectFirstGame();
    void advanceStartUp(StartUp stage);
    StartUp listShownStage() const;
    void showStoredOptions(StoredOptions state, const settings::OptionValues& values);
    void launchSelected(Qt::MouseButton button);
    void showEarlyFailure(const launch::ProgramEnd& end);

    // The one place the option controls meet the option values.
    settings::OptionValues currentOptions() const;
    void showOptions(const settings::OptionValues& values);

    QString selectedEntry() const;
    bool listHoldsGames() const;
    int initialRow(const QString& wanted) const;

    QString programFolder_;
    QUrl guide_;
    QString pendingSelection_;
    GameListModel* games_;
    FolderReads* reads_;
    OpeningWait* look_ = nullptr; // the look at a path to show instead, while it has not answered
    FolderFollow* follow_;        // the list follows the folder shown
    BackgroundLaunch* launches_;
    QTimer* progressTimer_;
    ReadingPage* readingPage_;
    StoredOptionsLoader* optionsRead_;
    StartUp startUp_ = StartUp::Reading;
    StoredOptions storedOptions_ = StoredOptions::Reading;
    bool showWanted_ = false;       // showWhenReady was called
    bool newFolder_ = true;         // the next list read is a folder's first: select its game
    int folderError_ = 0;           // why the newest read could not read the folder, or 0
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
