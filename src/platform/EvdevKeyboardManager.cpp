/*
 * Reads numeric keypads straight from the event nodes of one folder and reports each digit
 * key-down with an id per pad. Nodes are listed in numeric order and probed with libevdev; each
 * keyboard's descriptor goes to an InputEventReader whose signals come back to handleKey and
 * dropDevice. Folder changes and a rescan after each removal run scan, which skips nodes already
 * read or passed over, by path and inode. Grabs are kept per id, so a pad opened after the grab
 * call is grabbed on opening.
 */
#include "EvdevKeyboardManager.h"

#include "InputEventReader.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A node counts as a keyboard when it reports any one of these codes, from the top row or from the
// keypad.
constexpr unsigned short digitKeys[] = {KEY_1,   KEY_2,   KEY_3,   KEY_4,   KEY_5,   KEY_6,   KEY_7,
                                        KEY_8,   KEY_9,   KEY_0,   KEY_KP1, KEY_KP2, KEY_KP3, KEY_KP4,
                                        KEY_KP5, KEY_KP6, KEY_KP7, KEY_KP8, KEY_KP9, KEY_KP0};

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// One event node opened and looked at; the caller owns fd (-1 when opening failed: error).
struct Probe
{
    int fd = -1;
    int error = 0;
    ino_t inode = 0;
    // Stays false when libevdev refuses the descriptor; fd is still open then and the caller must
    // close it.
    bool inputDevice = false;
    bool keyboard = false;
    bool mouse = false;
    QString name;
    InputDeviceIdentity identity;
};

// Opens the node and fills inode and device number from fstat, the rest from libevdev; the
// libevdev handle is freed before returning, but the descriptor is left to the caller.
Probe probe(const QString &path)
{
    Probe p;
    p.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (p.fd < 0) {
        p.error = errno;
        return p;
    }
    struct stat status {};
    if (::fstat(p.fd, &status) == 0) {
        p.inode = status.st_ino;
        p.identity.deviceNumber = status.st_rdev;
    }
    libevdev *device = nullptr;
    if (libevdev_new_from_fd(p.fd, &device) < 0)
        return p;
    p.inputDevice = true;
    p.keyboard = std::any_of(std::begin(digitKeys), std::end(digitKeys),
                             [&](unsigned short code) { return libevdev_has_event_code(device, EV_KEY, code); });
    p.mouse = libevdev_has_event_code(device, EV_REL, REL_X);
    p.name = QString::fromUtf8(libevdev_get_name(device));
    p.identity.physicalPath = libevdev_get_phys(device);
    p.identity.uniqueId = libevdev_get_uniq(device);
    p.identity.bus = quint16(libevdev_get_id_bustype(device));
    p.identity.vendor = quint16(libevdev_get_id_vendor(device));
    p.identity.product = quint16(libevdev_get_id_product(device));
    libevdev_free(device);
    return p;
}

// The event nodes of the folder, event2 before event10; empty when it cannot be listed.
QStringList eventNodes(const QString &directory)
{
    QDir dir(directory);
    QStringList names = dir.entryList({QStringLiteral("event*")}, QDir::System | QDir::Files);
    // Strips the "event" prefix; a name without a number gives 0, and equal numbers fall back to
    // name order. Example: event2 and event10 give 2 and 10, so event2 comes first, where string
    // order would put event10 first.
    auto number = [](const QString &name) { return name.mid(5).toInt(); };
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        return number(a) != number(b) ? number(a) < number(b) : a < b;
    });
    QStringList paths;
    for (const QString &name : names)
        paths << dir.filePath(name);
    return paths;
}

// Mixes a 4-byte length, low byte first, before the bytes. Example: the fields "ab","c" and
// "a","bc" feed lengths 2,1 against 1,2, so the two pairs hash differently.
void addToHash(quint64 &hash, const QByteArray &bytes)
{
    // FNV-1a; each field carries its length so that neighbouring fields cannot run together.
    auto mix = [&](unsigned char byte) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    };
    quint32 size = quint32(bytes.size());
    for (int shift = 0; shift < 32; shift += 8)
        mix((size >> shift) & 0xff);
    for (char c : bytes)
        mix(static_cast<unsigned char>(c));
}

} // namespace

// Only what the kernel reports about the pad goes into the hash, so the id depends neither on node
// numbers nor on the order of opening.
qlonglong inputDeviceId(const InputDeviceIdentity &identity)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    addToHash(hash, identity.physicalPath);
    addToHash(hash, identity.uniqueId);
    addToHash(hash, QByteArray::number(identity.bus) + ':' + QByteArray::number(identity.vendor) + ':'
                        + QByteArray::number(identity.product));
    // Without a path or serial two equal pads would share an id; their nodes still differ.
    if (identity.physicalPath.isEmpty() && identity.uniqueId.isEmpty())
        addToHash(hash, QByteArray::number(identity.deviceNumber));
    // Clearing the top bit keeps the id positive: 0x8000000000000005 becomes 5; a hash of 0 or
    // exactly 2^63 would give 0, so it becomes 1.
    qlonglong id = qlonglong(hash & 0x7fffffffffffffffULL);
    return id == 0 ? 1 : id;
}

EvdevKeyboardManager::EvdevKeyboardManager(LogSink sink, QString inputDirectory)
    : log(std::move(sink), QStringLiteral("EvdevKeyboardManager")), inputDirectory(std::move(inputDirectory))
{
}

EvdevKeyboardManager::~EvdevKeyboardManager() = default;

// Besides the digits, the codes a keypad sends with Num Lock off map to the same numbers (End 1,
// Down 2, up to Insert 10); the digit 0 is reported as 10.
QVariant EvdevKeyboardManager::convertToNumber(unsigned short code)
{
    switch (code) {
    case KEY_1: case KEY_KP1: case KEY_END: return 1;
    case KEY_2: case KEY_KP2: case KEY_DOWN: return 2;
    case KEY_3: case KEY_KP3: case KEY_PAGEDOWN: return 3;
    case KEY_4: case KEY_KP4: case KEY_LEFT: return 4;
    case KEY_5: case KEY_KP5: case KEY_CLEAR: return 5;
    case KEY_6: case KEY_KP6: case KEY_RIGHT: return 6;
    case KEY_7: case KEY_KP7: case KEY_HOME: return 7;
    case KEY_8: case KEY_KP8: case KEY_UP: return 8;
    case KEY_9: case KEY_KP9: case KEY_PAGEUP: return 9;
    case KEY_0: case KEY_KP0: case KEY_INSERT: return 10;
    default: return QVariant();
    }
}

// Stops at the first node with digit keys, closing every descriptor it opened; a folder that
// cannot be listed gives false.
bool EvdevKeyboardManager::canReadAnyKeyboard(const QString &inputDirectory)
{
    for (const QString &path : eventNodes(inputDirectory)) {
        Probe p = probe(path);
        if (p.fd >= 0)
            ::close(p.fd);
        if (p.keyboard)
            return true;
    }
    return false;
}

void EvdevKeyboardManager::registerKeyboards()
{
    log(7, QStringLiteral("Starting to register keyboards."));
    if (registered)
        return;
    registered = true;

    watcher = new QFileSystemWatcher(this);
    // If the folder cannot be watched, only this scan and the rescans after a removal find pads.
    if (watcher->addPath(inputDirectory)) {
        connect(watcher, &QFileSystemWatcher::directoryChanged, this, &EvdevKeyboardManager::scan);
        log(4, QStringLiteral("Watching %1 for new keyboards.").arg(inputDirectory));
    } else {
        log(9, QStringLiteral("Watching %1 for new keyboards failed.").arg(inputDirectory));
    }
    // Registration is logged as failed when this scan opened no keyboard, even though the watcher
    // may add one later.
    scan();
    if (devices.isEmpty())
        log(9, QStringLiteral("Registration failed."));
    else
        log(4, QStringLiteral("Registration succeeded."));
    log(7, QStringLiteral("Registering keyboards finished."));
}

// A node is opened unless it is read already under the same path and inode, or was passed over
// with that inode; unreadable nodes are tried again at every change.
void EvdevKeyboardManager::scan()
{
    for (const QString &path : eventNodes(inputDirectory)) {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        bool reading = std::any_of(devices.cbegin(), devices.cend(), [&](const Device &d) {
            return d.path == path && d.inode == status.st_ino;
        });
        auto passed = passedOver.constFind(path);
        if (!reading && (passed == passedOver.cend() || *passed != status.st_ino))
            openDevice(path, status.st_ino);
    }
}

// A successful opening clears the path from unreadable, and a keyboard also clears it from
// passedOver, so a node that becomes usable is not skipped.
void EvdevKeyboardManager::openDevice(const QString &path, ino_t inode)
{
    Probe p = probe(path);
    if (p.fd < 0) {
        // Permissions may come a moment after the node (udev); the folder changes again then.
        auto logged = unreadable.constFind(path);
        // Logged once per path and inode, so repeated folder changes while permissions are missing
        // do not repeat the line.
        if (logged == unreadable.cend() || *logged != inode)
            log(4, QStringLiteral("Could not open %1: %2").arg(path, errorText(p.error)));
        unreadable.insert(path, inode);
        return;
    }
    unreadable.remove(path);
    if (!p.keyboard) {
        ::close(p.fd);
        // Kept by inode: scan does not reopen it at each change, but a new node under the same
        // name is probed again.
        passedOver.insert(path, p.inode);
        log(1, p.inputDevice ? QStringLiteral("Passing over %1 (%2): it has no digit keys.").arg(path, p.name)
                             : QStringLiteral("Passing over %1: it is no input device.").arg(path));
        return;
    }
    passedOver.remove(path);
    qlonglong id = inputDeviceId(p.identity);
    log(4, QStringLiteral("Opened keyboard %1 at %2: %3.").arg(id).arg(path, p.name));
    addDevice(p.fd, id, path, p.name);
}

// The inode comes from the descriptor, so a pipe handed in gets one too; the reader owns the
// descriptor and is a child of this manager.
void EvdevKeyboardManager::addDevice(int fd, qlonglong id, const QString &path, const QString &name)
{
    struct stat status {};
    ::fstat(fd, &status);
    auto *reader = new InputEventReader(fd, this);
    devices.insert(reader, Device{id, path, name, status.st_ino});
    connect(reader, &InputEventReader::keyEvent, this,
            [this, reader](int code, int value) { handleKey(reader, code, value); });
    connect(reader, &InputEventReader::otherEvent, this,
            [this](int, int) { log(1, QStringLiteral("Received some other event.")); });
    connect(reader, &InputEventReader::eventsDropped, this, [this, reader] {
        log(9, QStringLiteral("Keyboard %1 lost events; ignoring them up to the next report.")
                   .arg(devices.value(reader).id));
    });
    connect(reader, &InputEventReader::ended, this,
            [this, reader](int error, int pendingBytes) { dropDevice(reader, error, pendingBytes); });
    // A pad plugged in again while its id is grabbed is grabbed straight away.
    if (grabbed.contains(id))
        setGrab(reader, true);
}

void EvdevKeyboardManager::handleKey(InputEventReader *reader, int code, int value)
{
    auto device = devices.constFind(reader);
    if (device == devices.cend())
        return;
    log(4, QStringLiteral("Received some EV_KEY event."));
    // 1 is a press, 2 its auto-repeat; a release (0) reports nothing.
    if (value != 1 && value != 2)
        return;
    qlonglong id = device->id;
    QVariant number = convertToNumber(static_cast<unsigned short>(code));
    log.keyDown(code, id, number);
    if (number.isValid())
        emit numericKeyPressed(id, number.toInt());
}

// Runs on the reader's ended signal from inside its own readAvailable, so the reader is only
// deleted later.
void EvdevKeyboardManager::dropDevice(InputEventReader *reader, int error, int pendingBytes)
{
    Device device = devices.take(reader);
    reader->deleteLater();
    if (pendingBytes > 0)
        log(9, QStringLiteral("read doesn't return correct size.  Expected: %1, found %2")
                   .arg(sizeof(input_event))
                   .arg(pendingBytes));
    // End of file and ENODEV are how an unplugged pad ends; other errors are logged as failures.
    if (error == 0 || error == ENODEV)
        log(4, QStringLiteral("Keyboard %1 removed: %2.").arg(device.id).arg(device.path));
    else
        log(9, QStringLiteral("Reading keyboard %1 failed: %2; keyboard removed.")
                   .arg(device.id)
                   .arg(errorText(error)));
    // A pad plugged in again may already have its new node, which the last scan skipped.
    if (watcher)
        QTimer::singleShot(0, this, &EvdevKeyboardManager::scan);
}

// Ids stay in grabbed even while no pad with them is open, so addDevice grabs them when they
// appear; open pads are grabbed at once.
void EvdevKeyboardManager::grabKeyboards(const QSet<qlonglong> &ids)
{
    grabbed += ids;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        if (ids.contains(it->id))
            setGrab(it.key(), true);
}

void EvdevKeyboardManager::releaseKeyboards(const QSet<qlonglong> &ids)
{
    grabbed -= ids;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        if (ids.contains(it->id))
            setGrab(it.key(), false);
}

// EVIOCGRAB with 1 takes the device exclusively, so its events reach no other reader; 0 gives it
// back. A failure is only logged.
void EvdevKeyboardManager::setGrab(InputEventReader *reader, bool grab)
{
    qlonglong id = devices.value(reader).id;
    if (::ioctl(reader->fd(), EVIOCGRAB, grab ? 1 : 0) == 0)
        log(4, QString::fromLatin1(grab ? "Grabbed keyboard %1." : "Released keyboard %1.").arg(id));
    else
        log(9, QString::fromLatin1(grab ? "Grabbing keyboard %1 failed: %2" : "Releasing keyboard %1 failed: %2")
                   .arg(id)
                   .arg(errorText(errno)));
}

// Pads being read are listed from the table without reopening them; every other node is probed,
// unopenable ones are counted too, and the count is logged before the lines.
void EvdevKeyboardManager::printDeviceInformation()
{
    log(4, QStringLiteral("Starting to print device information."));
    log(4, QStringLiteral("  Note: Running under version 0x%1").arg(EV_VERSION, 6, 16, QLatin1Char('0')));
    if (!QDir(inputDirectory).isReadable())
        log(9, QStringLiteral("Error when detecting keyboards."));

    // The keyboards being read, then every other node of the folder as it is now.
    QList<Device> reading = devices.values();
    std::sort(reading.begin(), reading.end(), [](const Device &a, const Device &b) { return a.path < b.path; });
    QStringList lines;
    int found = 0;
    auto add = [&](qlonglong id, const QString &kind, const QString &path, const QString &name) {
        ++found;
        lines << QStringLiteral("  Device %1%2").arg(id).arg(kind) << QStringLiteral("    %1: %2").arg(path, name);
    };
    for (const Device &d : reading)
        add(d.id, QStringLiteral(" is a keyboard."), d.path, d.name);
    for (const QString &path : eventNodes(inputDirectory)) {
        if (std::any_of(reading.cbegin(), reading.cend(), [&](const Device &d) { return d.path == path; }))
            continue;
        Probe p = probe(path);
        if (p.fd < 0) {
            ++found;
            lines << QStringLiteral("  Device %1 could not be read: %2").arg(path, errorText(p.error));
            continue;
        }
        ::close(p.fd);
        add(inputDeviceId(p.identity),
            p.keyboard ? QStringLiteral(" is a keyboard.") : p.mouse ? QStringLiteral(" is a mouse.")
                                                                      : QStringLiteral(" is unknown."),
            path, p.name);
    }
    log(4, QStringLiteral("  We have found %1 devices.").arg(found));
    for (const QString &line : lines)
        log(4, line);
    log(4, QStringLiteral("Finished printing device information."));
}
