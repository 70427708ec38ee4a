/*
 * Turns the raw records of one descriptor into signals: the notifier wakes readAvailable,
 * fillQueue drains the descriptor into whole records, decode filters them into the queue, and the
 * queue is emitted in order. Once the descriptor ends, reading stops and ended is emitted once,
 * after the records still queued.
 */
#include "InputEventReader.h"

#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// The descriptor is made non-blocking so that the read loop ends on EAGAIN instead of stalling the
// GUI thread, also for a blocking pipe.
InputEventReader::InputEventReader(int fd, QObject *parent)
    : QObject(parent), descriptor(fd), notifier(new QSocketNotifier(fd, QSocketNotifier::Read, this))
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    connect(notifier, &QSocketNotifier::activated, this, &InputEventReader::readAvailable);
}

InputEventReader::~InputEventReader()
{
    notifier->setEnabled(false);
    ::close(descriptor);
}

void InputEventReader::readAvailable()
{
    bool endedNow = fillQueue();
    // A receiver may delete this reader during an emit; the guard keeps the loop from touching it
    // afterwards.
    QPointer<InputEventReader> alive(this);
    while (!queue.empty()) {
        input_event event = queue.front();
        queue.pop_front();
        if (event.type == EV_KEY)
            emit keyEvent(event.code, event.value);
        else if (event.type == EV_SYN)
            emit eventsDropped();
        else
            emit otherEvent(event.type, event.code);
        if (!alive)
            return;
    }
    if (endedNow)
        emit ended(endError, int(pending.size()));
}

bool InputEventReader::fillQueue()
{
    if (finished)
        return false;
    char buffer[64 * sizeof(input_event)];
    for (;;) {
        ssize_t n = ::read(descriptor, buffer, sizeof buffer);
        if (n > 0) {
            pending.append(buffer, n);
            // Only whole records are decoded; the rest waits for the next read. Example with
            // 24-byte records: 50 bytes give two records and keep 2.
            qsizetype whole = pending.size() - pending.size() % qsizetype(sizeof(input_event));
            for (qsizetype at = 0; at < whole; at += sizeof(input_event)) {
                input_event event;
                std::memcpy(&event, pending.constData() + at, sizeof event);
                decode(event);
            }
            pending.remove(0, whole);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return false;
        // End of file, or the device is gone (ENODEV) or broken: a level-triggered notifier
        // would fire for ever.
        endError = n == 0 ? 0 : errno;
        finished = true;
        notifier->setEnabled(false);
        return true;
    }
}

void InputEventReader::decode(const input_event &event)
{
    if (event.type == EV_SYN) {
        if (event.code == SYN_DROPPED) {
            dropping = true;
            queue.push_back(event);
        } else if (event.code == SYN_REPORT) {
            dropping = false;
        }
        return;
    }
    if (!dropping)
        queue.push_back(event);
}
