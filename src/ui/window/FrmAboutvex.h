#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QFont;
class QLabel;
class QPushButton;
class QToolButton;

namespace ui {

struct TwipsRect;

// The About box: the version, the maker's home page and e-mail, and the user guide.
// Made anew each time it is shown.
class FrmAboutvex : public QDialog {
    Q_OBJECT

public:
    // Openings run in WORKINGFOLDER; Doc opens GUIDE.
    FrmAboutvex(const QString& workingFolder, const QUrl& guide, QWidget* owner);

public slots:
    void Form_Load();
    void Command1_Click(); // "Ok"
    void Command2_Click(); // "Doc", the user guide
    void Command3_Click(); // the maker's home page
    void Command4_Click(); // "Send e-mail"

private:
    QToolButton* addPictureButton();
    QPushButton* addButton(const char* name, const QString& caption, const TwipsRect& place,
                           const QFont& font, void (FrmAboutvex::*handler)());
    QLabel* addLabel(const char* name, const QString& text, const TwipsRect& place);
    void openAndClose(const QUrl& url);

    QString programFolder_;
    QUrl guide_;
    QLabel* versionLine_ = nullptr;
};

} // namespace ui
