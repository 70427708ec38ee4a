#pragma once

// Keypad input of live judging: every key-down of a digit key on any keyboard, reported with the
// id of the device it came from, so that each juror can score on a pad of their own.

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class KeyboardManager : public QObject
{
    Q_OBJECT

public:
    // Where an implementation writes its log lines (category "Keyboards"); the layer above
    // passes one that reaches the event log.
    using LogSink = std::function<void(const QString &location, int level, const QString &text)>;

    ~KeyboardManager() override = default;

    // Starts listening; only the first call on an instance does more than log.
    virtual void registerKeyboards() = 0;
    // Writes the input devices it sees to the log; changes nothing.
    virtual void printDeviceInformation() = 0;
    // While live judging runs, the jurors' pads are taken from the rest of the desktop, so their
    // Enter or letters reach no window; their keys still arrive here. A manager that cannot do
    // this ignores both calls.
    virtual void grabKeyboards(const QSet<qlonglong> &devices) {}
    virtual void releaseKeyboards(const QSet<qlonglong> &devices) {}

signals:
    void numericKeyPressed(qlonglong device, int number);
};
