#pragma once

#include <QByteArray>
#include <QObject>
#include <deque>
#include <linux/input.h>

class QSocketNotifier;

// Reads kernel input events from one file descriptor on the GUI thread. It decodes the records
// itself rather than through libevdev, whose ioctls fail on anything but a device node, so a
// pipe can stand in for a device.
class InputEventReader : public QObject
{
    Q_OBJECT

public:
    // Takes the descriptor and closes it when destroyed.
    explicit InputEventReader(int fd, QObject *parent = nullptr);
    ~InputEventReader() override;

    int fd() const { return descriptor; }

signals:
    // An EV_KEY record: value 0 release, 1 press, 2 auto-repeat.
    void keyEvent(int code, int value);
    // A record of a type other than EV_KEY and EV_SYN.
    void otherEvent(int type, int code);
    // The kernel's buffer ran over: what follows up to the next report is thrown away.
    void eventsDropped();
    // The descriptor gave end of file (error 0) or failed; nothing more comes. pendingBytes is
    // the size of a record cut short.
    void ended(int error, int pendingBytes);

private:
    void readAvailable();
    // Reads what is there into the queue; true when the descriptor has ended.
    bool fillQueue();
    void decode(const input_event &event);

    int descriptor;
    QSocketNotifier *notifier;
    QByteArray pending;
    // Decoded records wait here, so that a receiver that runs a nested event loop (a message box)
    // gets the later records in order and none twice.
    std::deque<input_event> queue;
    bool dropping = false;
    bool finished = false;
    int endError = 0;
};
