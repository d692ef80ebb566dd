#pragma once

#include "settings/OptionSettings.h"
#include "ui/background/ResultsToWindow.h"

#include <QObject>

class QTimer;

namespace ui {

// The stored options, read on a thread of its own as the folder is: a store on a share or a
// mount that does not answer never holds the window up. The read is waited for up to kBound;
// a read that comes later is dropped.
class StoredOptionsLoader : public QObject {
    Q_OBJECT

public:
    static constexpr int kBound = 5000; // ms

    explicit StoredOptionsLoader(QObject* parent);

    void start();
    bool isReading() const { return reading_; }

signals:
    // What the store holds (its defaults where it holds nothing, or nothing readable).
    void read(const settings::OptionValues& values);
    // No answer within kBound, or no thread to read on: what it holds is not known.
    void notRead();

private:
    void finish(const std::optional<settings::OptionValues>& values);

    ResultsToWindow post_;
    QTimer* bound_;
    bool reading_ = false;
};

} // namespace ui
