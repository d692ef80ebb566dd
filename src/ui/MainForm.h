#pragma once

#include "settings/OptionSettings.h"

#include <QUrl>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace launch {
struct ProgramEnd;
}

namespace ui {

class GameListModel;
class GameListView;
class OptionCheckBox;
class PlayButton;
class StatusPanels;

// The launcher's main window: the game list, the options, Play and "?", and the status
// bar. Its load handler does all start-up work; each handler is one user action.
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

    // The list's only line when the folder holds no images at start-up.
    static QString placeholderText();

public slots:
    void Form_Load();
    void List1_Click();
    void List1_DblClick();
    void List1_MouseDown(Qt::MouseButton button);
    void Command1_Click();                           // "?": the About box
    void Command2_MouseDown(Qt::MouseButton button); // "Play"

private:
    void createControls();
    void explainOptions();
    void placeControls();
    void connectHandlers();

    void rescanGameList();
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
