#pragma once

#include "ui/background/ResultsToWindow.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <vector>

class QListView;
class QStringListModel;

namespace catalogue {
class FindIndex;
}

namespace ui {

class FindField;

// Finds a game by a part of its title or file name: Ctrl+F opens a FindField over the bottom
// of the game list, and what is typed there selects the first game, from the selected one
// on, that holds it. Return or F3 goes to the next such game, Shift+F3 to the one before,
// round the list either way. A game is selected as a click selects it, so the window shows
// it and a screen reader hears it as it hears any selection. Escape closes the field and
// leaves the selection where it is.
//
// Each search reads a FindIndex of the list, made when the field opens and again after the
// list has changed. A long list's index is made on a thread of its own, so the window never
// waits for it; what is asked for meanwhile is done, in order, once it is in.
class GameFinder : public QObject {
    Q_OBJECT

public:
    GameFinder(QListView* list, QWidget* window);
    ~GameFinder() override;

private:
    enum class Step { Typed, Next, Previous };

    void open();
    void close();
    void find(Step step);
    void findNow(Step step);
    void makeIndex();
    void takeIndex(quint64 generation, std::shared_ptr<const catalogue::FindIndex> index);
    void forgetIndex();
    void select(int row);
    int selectedRow() const;
    void placeField();

    QListView* list_;
    QStringListModel* games_;
    FindField* field_;
    std::shared_ptr<const catalogue::FindIndex> index_;
    QByteArray missing_;     // a text, folded, that the index holds nowhere
    quint64 generation_ = 0; // counts the list's changes: an index of an older list is dropped
    bool making_ = false;
    std::vector<Step> waiting_; // asked for while the index is made
    ResultsToWindow post_;
};

} // namespace ui
