#pragma once

// Keypad input of live judging: every key-down of a digit key on any keyboard, reported with the
// id of the device it came from, so that each juror can score on a pad of their own.

#include <QObject>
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

signals:
    void numericKeyPressed(qlonglong device, int number);
};
