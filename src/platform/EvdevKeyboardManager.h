#pragma once

#include "KeyboardLog.h"
#include "KeyboardManager.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <sys/types.h>

class InputEventReader;
class QFileSystemWatcher;

// What tells one input device from another, as the kernel describes it.
struct InputDeviceIdentity
{
    QByteArray physicalPath;
    QByteArray uniqueId;
    quint16 bus = 0;
    quint16 vendor = 0;
    quint16 product = 0;
    // The node's device number: only used when neither path nor unique id says anything.
    quint64 deviceNumber = 0;
};

// A positive id that stays the same for a pad re-plugged in the same port and differs between
// pads; it does not depend on the order in which devices appeared.
qlonglong inputDeviceId(const InputDeviceIdentity &identity);

// Keypads on Linux: every event device with digit keys is read directly (evdev), so several
// pads are told apart and their keys arrive whichever window has the focus.
class EvdevKeyboardManager : public KeyboardManager
{
    Q_OBJECT

public:
    explicit EvdevKeyboardManager(LogSink log, QString inputDirectory = QStringLiteral("/dev/input"));
    ~EvdevKeyboardManager() override;

    void registerKeyboards() override;
    void printDeviceInformation() override;
    void grabKeyboards(const QSet<qlonglong> &devices) override;
    void releaseKeyboards(const QSet<qlonglong> &devices) override;

    // The number of an evdev key code (1 to 10), or an invalid variant.
    static QVariant convertToNumber(unsigned short code);
    // Whether the folder holds an event device with digit keys that this process can read.
    static bool canReadAnyKeyboard(const QString &inputDirectory);

    // Reads key events from an open descriptor (taken over) as the device id. The scan calls it
    // for every keyboard it opens; tests hand it a pipe.
    void addDevice(int fd, qlonglong id, const QString &path, const QString &name);

private:
    struct Device
    {
        qlonglong id;
        QString path;
        QString name;
        ino_t inode;
    };

    void scan();
    void openDevice(const QString &path, ino_t inode);
    void handleKey(InputEventReader *reader, int code, int value);
    void dropDevice(InputEventReader *reader, int error, int pendingBytes);
    void setGrab(InputEventReader *reader, bool grab);

    KeyboardLog log;
    QString inputDirectory;
    bool registered = false;
    QFileSystemWatcher *watcher = nullptr;
    QHash<InputEventReader *, Device> devices;
    // Nodes by path and inode: those without digit keys, and those whose failed opening is
    // logged already. A re-used name with a new inode is a new device.
    QHash<QString, ino_t> passedOver;
    QHash<QString, ino_t> unreadable;
    // Ids to hold grabbed, also when their pad is plugged in again meanwhile.
    QSet<qlonglong> grabbed;
};
