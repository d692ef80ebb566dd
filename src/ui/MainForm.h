#pragma once

#include "settings/OptionSettings.h"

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
    explicit MainForm(const QString& programFolder, QWidget* parent = nullptr);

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

    QString programFolder_;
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
