// Keypad input: kernel input records through a pipe, the device ids, the fallback on the
// program's own key presses, and the fake the judging tests drive.

#include "EvdevKeyboardManager.h"
#include "FakeKeyboardManager.h"
#include "FallbackKeyboardManager.h"
#include "KeyboardManagerFactory.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <map>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// argc and argv are static because the QApplication built from them keeps using them for its whole
// life.
int argc = 1;
char arg0[] = "test_keypad";
char *argv[] = {arg0, nullptr};

// One call of the manager's log sink: where it was logged, at which level, and the text.
struct LogLine
{
    QString location;
    int level;
    QString text;
};

using Presses = std::vector<std::pair<qlonglong, int>>;

// Value-initialisation zeroes the time fields, so only type, code and value are set.
input_event event(unsigned short type, unsigned short code, int value)
{
    input_event e{};
    e.type = type;
    e.code = code;
    e.value = value;
    return e;
}

input_event key(unsigned short code, int value)
{
    return event(EV_KEY, code, value);
}

// SYN_REPORT ends a batch of records. The cases below show that a SYN_DROPPED discards records up
// to the next one.
input_event report()
{
    return event(EV_SYN, SYN_REPORT, 0);
}

class KeypadTest : public ::testing::Test
{
protected:
    // One QApplication for the whole process, created by the first suite and never deleted,
    // because widgets and socket notifiers need it.
    static void SetUpTestSuite()
    {
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    // The returned sink appends to this fixture's log, so the fixture must outlive the manager
    // that is given the sink.
    KeyboardManager::LogSink sink()
    {
        return [this](const QString &location, int level, const QString &text) {
            log.push_back({location, level, text});
        };
    }

    void record(KeyboardManager &manager)
    {
        QObject::connect(&manager, &KeyboardManager::numericKeyPressed,
                         [this](qlonglong device, int number) { presses.emplace_back(device, number); });
    }

    // Matches text and level exactly and ignores the location.
    bool logged(const QString &text, int level) const
    {
        for (const LogLine &line : log)
            if (line.text == text && line.level == level)
                return true;
        return false;
    }

    // Lets the socket notifiers fire and pending deletions run.
    static void settle()
    {
        // Several rounds, because one round's delivery can post further events or deletions that
        // only a later round runs.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::vector<LogLine> log;
    Presses presses;
};

// An evdev manager reading one or more pipes as pads.
class ReaderTest : public KeypadTest
{
protected:
    // Every ReaderTest records presses from the start.
    void SetUp() override { record(manager); }

    // The write end of a new pad with the given id.
    int addPad(qlonglong id)
    {
        // The read end becomes the pad, named "pipe<id>"; the write end stays with the test.
        int ends[2];
        EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        manager.addDevice(ends[0], id, QStringLiteral("pipe%1").arg(id), QStringLiteral("test pad"));
        writeEnds.push_back(ends[1]);
        return ends[1];
    }

    static void send(int fd, const std::vector<input_event> &records)
    {
        sendBytes(fd, reinterpret_cast<const char *>(records.data()), records.size() * sizeof(input_event));
    }

    static void sendBytes(int fd, const char *bytes, size_t size)
    {
        // The ASSERT inside this helper returns only from the helper, not from the test.
        ASSERT_EQ(::write(fd, bytes, size), ssize_t(size));
    }

    void closePad(int fd)
    {
        ::close(fd);
        // Taken out of the list so that TearDown does not close it a second time.
        std::erase(writeEnds, fd);
    }

    void TearDown() override
    {
        for (int fd : writeEnds)
            ::close(fd);
    }

    // Built with sink() in its initialiser; the log it writes to belongs to the base class and so
    // already exists.
    EvdevKeyboardManager manager{sink()};
    std::vector<int> writeEnds;
    static constexpr qlonglong pad = 4711;
};

TEST_F(ReaderTest, KeyRecordsGiveNumbersAsTheTableSays)
{
    struct Case
    {
        const char *name;
        std::vector<input_event> records;
        std::vector<int> numbers;
    };
    // The cases run one after another on the same pad. Auto-repeat (2) counts as a press and
    // release (0) does not; the main-block 0 gives 10; the keys sent with Num Lock off map like
    // their keypad digits; after SYN_DROPPED, 2 and 3 are lost up to the report, while 1 before it
    // and 4 after it arrive.
    const std::vector<Case> cases = {
        {"keypad 7 down", {event(EV_MSC, MSC_SCAN, 0x70024), key(KEY_KP7, 1), report()}, {7}},
        {"its auto-repeat", {key(KEY_KP7, 2), report()}, {7}},
        {"its release", {key(KEY_KP7, 0), report()}, {}},
        {"main-block 0", {key(KEY_0, 1), report()}, {10}},
        {"Insert (keypad 0 without Num Lock)", {key(KEY_INSERT, 1), report()}, {10}},
        {"Clear (keypad 5 without Num Lock)", {key(KEY_CLEAR, 1), report()}, {5}},
        {"Home and Page Up", {key(KEY_HOME, 1), report(), key(KEY_PAGEUP, 1), report()}, {7, 9}},
        {"keypad Enter", {key(KEY_KPENTER, 1), report()}, {}},
        {"a letter", {key(KEY_A, 1), report()}, {}},
        {"after an overrun up to the next report",
         {key(KEY_KP1, 1), event(EV_SYN, SYN_DROPPED, 0), key(KEY_KP2, 1), key(KEY_KP3, 1), report(),
          key(KEY_KP4, 1), report()},
         {1, 4}},
    };
    int fd = addPad(pad);
    for (const Case &c : cases) {
        presses.clear();
        send(fd, c.records);
        settle();
        Presses expected;
        for (int n : c.numbers)
            expected.emplace_back(pad, n);
        EXPECT_EQ(presses, expected) << c.name;
    }
    // The converted key is logged at level 4 and an unconvertible one at level 1, each with the
    // pad shown as its id twice separated by a slash.
    EXPECT_TRUE(logged("Received key code 71 from keyboard 4711/4711, converted to number 7", 4));
    EXPECT_TRUE(logged("Received key code 96 from keyboard 4711/4711, could not convert it to a number.", 1));
    EXPECT_TRUE(logged("Received some other event.", 1));
    for (const LogLine &line : log)
        EXPECT_EQ(line.location, "EvdevKeyboardManager");
}

TEST_F(ReaderTest, RecordWrittenInTwoPiecesGivesOneNumber)
{
    int fd = addPad(pad);
    std::vector<input_event> records = {key(KEY_KP8, 1), report()};
    const char *bytes = reinterpret_cast<const char *>(records.data());
    // Ten bytes are less than one record, so nothing arrives until the rest is written; the
    // manager holds the partial record in between.
    sendBytes(fd, bytes, 10);
    settle();
    EXPECT_TRUE(presses.empty());
    sendBytes(fd, bytes + 10, 2 * sizeof(input_event) - 10);
    settle();
    EXPECT_EQ(presses, (Presses{{pad, 8}}));
}

// The whole pad's record is still delivered before its removal. The cut pad's ten bytes are
// reported at level 9 as a short read.
TEST_F(ReaderTest, ClosedPadIsDroppedAndCutRecordLogged)
{
    int whole = addPad(1);
    int cut = addPad(2);
    send(whole, {key(KEY_KP1, 1), report()});
    input_event half = key(KEY_KP2, 1);
    sendBytes(cut, reinterpret_cast<const char *>(&half), 10);
    closePad(whole);
    closePad(cut);
    settle();

    EXPECT_EQ(presses, (Presses{{1, 1}}));
    EXPECT_TRUE(logged("Keyboard 1 removed: pipe1.", 4));
    EXPECT_TRUE(logged("Keyboard 2 removed: pipe2.", 4));
    EXPECT_TRUE(logged(QStringLiteral("read doesn't return correct size.  Expected: %1, found 10")
                           .arg(sizeof(input_event)),
                       9));
    log.clear();
    manager.printDeviceInformation();
    // Both pads are gone from the device list once removed.
    EXPECT_TRUE(logged("  We have found 0 devices.", 4));
}

TEST_F(ReaderTest, TwoPadsAreToldApart)
{
    int a = addPad(11);
    int b = addPad(22);
    send(a, {key(KEY_7, 1), report()});
    send(b, {key(KEY_KP7, 1), report()});
    settle();
    // Sorted because the order between two pads is not fixed. KEY_7 and KEY_KP7 both give 7.
    std::sort(presses.begin(), presses.end());
    EXPECT_EQ(presses, (Presses{{11, 7}, {22, 7}}));

    log.clear();
    manager.printDeviceInformation();
    EXPECT_TRUE(logged("  We have found 2 devices.", 4));
    EXPECT_TRUE(logged("  Device 11 is a keyboard.", 4));
    EXPECT_TRUE(logged("    pipe22: test pad", 4));
}

// A receiver that runs a nested event loop (a message box) while more keys come in gets every
// key once, in the order typed.
TEST_F(ReaderTest, NestedEventLoopKeepsOrder)
{
    int fd = addPad(pad);
    // Connected after the recording slot. When 1 arrives it writes a 3 and runs the event loop
    // inside the slot, yet the 2 already written still comes before the 3.
    QObject::connect(&manager, &KeyboardManager::numericKeyPressed, [&](qlonglong, int number) {
        if (number == 1) {
            send(fd, {key(KEY_KP3, 1), report()});
            settle();
        }
    });
    send(fd, {key(KEY_KP1, 1), report(), key(KEY_KP2, 1), report()});
    settle();
    EXPECT_EQ(presses, (Presses{{pad, 1}, {pad, 2}, {pad, 3}}));
}

// Only the jurors' pads are grabbed, also when one is plugged in again while judging runs. A pipe
// cannot be grabbed, so the attempts show in the failure lines.
TEST_F(ReaderTest, GrabsOnlyTheGivenPads)
{
    // Only pad 1 is grabbed. Re-adding pad 1 during the grab tries again, so two attempts fail;
    // the release then covers both id-1 pads; the pad added after the release is not grabbed, and
    // pad 2 is never tried.
    addPad(1);
    addPad(2);
    manager.grabKeyboards({1});
    addPad(1);
    manager.releaseKeyboards({1});
    addPad(1);

    QStringList attempts;
    for (const LogLine &line : log)
        if (line.text.contains("keyboard"))
            attempts << line.text.section(':', 0, 0);
    EXPECT_EQ(attempts, (QStringList{"Grabbing keyboard 1 failed", "Grabbing keyboard 1 failed",
                                     "Releasing keyboard 1 failed", "Releasing keyboard 1 failed"}));
}

TEST_F(KeypadTest, RegisterOnceThenOnlyItsFirstLine)
{
    // An empty regular file named like a device node in a temporary folder.
    QTemporaryDir folder;
    QFile notADevice(folder.filePath("event0"));
    ASSERT_TRUE(notADevice.open(QIODevice::WriteOnly));
    notADevice.close();

    // The manager scans the given folder.
    EvdevKeyboardManager manager(sink(), folder.path());
    manager.registerKeyboards();
    QStringList texts;
    for (const LogLine &line : log)
        texts << line.text;
    // The exact sequence: the non-device is passed over, and then registration reports failure.
    EXPECT_EQ(texts, (QStringList{"Starting to register keyboards.",
                                  QStringLiteral("Watching %1 for new keyboards.").arg(folder.path()),
                                  QStringLiteral("Passing over %1/event0: it is no input device.").arg(folder.path()),
                                  "Registration failed.", "Registering keyboards finished."}));

    log.clear();
    // A second call logs only its start line, at level 7.
    manager.registerKeyboards();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, "Starting to register keyboards.");
    EXPECT_EQ(log[0].level, 7);
}

TEST_F(KeypadTest, FactoryFallsBackWhenNoDeviceCanBeRead)
{
    QTemporaryDir folder;
    // From an empty folder the factory returns the fallback manager, which logs one level-9 line.
    auto manager = createKeyboardManager(sink(), folder.path());
    EXPECT_NE(dynamic_cast<FallbackKeyboardManager *>(manager.get()), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, 9);
    EXPECT_EQ(log[0].location, "FallbackKeyboardManager");
}

TEST(KeypadId, StableAndDistinct)
{
    InputDeviceIdentity pad{"usb-0000:00:14.0-1/input0", "", 3, 0x046d, 0xc31c, 0x0d45};
    auto with = [&](auto change) {
        InputDeviceIdentity other = pad;
        change(other);
        return inputDeviceId(other);
    };
    qlonglong id = inputDeviceId(pad);
    // The id is positive and the same on each call for the same identity.
    EXPECT_GT(id, 0);
    EXPECT_EQ(id, inputDeviceId(pad));
    // Re-plugged in the same port: a new node, the same id.
    EXPECT_EQ(id, with([](auto &d) { d.deviceNumber = 0x0d47; }));

    const std::vector<qlonglong> others = {
        with([](auto &d) { d.physicalPath = "usb-0000:00:14.0-2/input0"; }),
        with([](auto &d) { d.uniqueId = "A1"; }),
        with([](auto &d) { d.bus = 5; }),
        with([](auto &d) { d.vendor = 0x046e; }),
        with([](auto &d) { d.product = 0xc31d; }),
        // Neighbouring fields do not run together.
        with([](auto &d) { d.physicalPath = "usb-0000:00:14.0-1/input"; d.uniqueId = "0"; }),
    };
    for (qlonglong other : others)
        EXPECT_NE(other, id);

    // Without path and serial, two equal pads differ by their nodes.
    InputDeviceIdentity bare{"", "", 3, 0x046d, 0xc31c, 0x0d45};
    // The twin differs only in its device number. With empty path and serial, the node number is
    // what tells the two apart.
    InputDeviceIdentity twin = bare;
    twin.deviceNumber = 0x0d46;
    EXPECT_NE(inputDeviceId(bare), inputDeviceId(twin));
    EXPECT_EQ(inputDeviceId(bare), inputDeviceId(InputDeviceIdentity(bare)));
}

// A child with the focus that passes keys on to its parent, as most widgets do with digits.
class KeyCounter : public QWidget
{
public:
    using QWidget::QWidget;
    // Counts each key press that reaches this widget.
    int keyPresses = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keyPresses;
        // The ignored event goes on to the parent, so both the child and the window count each
        // key.
        event->ignore();
    }
};

TEST_F(KeypadTest, FallbackCountsEachPressOnce)
{
    FallbackKeyboardManager manager(sink());
    record(manager);
    manager.registerKeyboards();

    KeyCounter window;
    auto *child = new KeyCounter(&window);
    child->setFocusPolicy(Qt::StrongFocus);
    window.resize(200, 100);
    window.show();
    window.activateWindow();
    // The keys must wait until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    child->setFocus();

    // One digit and one letter: only the digit becomes a number, and it is counted once although
    // it passes through child and window.
    QTest::keyClick(window.windowHandle(), Qt::Key_7);
    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    settle();

    EXPECT_EQ(presses, (Presses{{FallbackKeyboardManager::deviceId, 7}}));
    // The window still gets its keys; the press went through child and parent.
    EXPECT_EQ(child->keyPresses, 2);
    EXPECT_EQ(window.keyPresses, 2);
    // The fallback reports itself as device 1/1 and logs Qt's key code.
    EXPECT_TRUE(logged("Received key code 55 from keyboard 1/1, converted to number 7", 4));
    EXPECT_TRUE(logged("Received key code 65 from keyboard 1/1, could not convert it to a number.", 1));
}

// Each number has three keys: the main-block digit, the keypad digit, and what the keypad key sends
// with Num Lock off. Every other code of the range maps to nothing.
TEST(KeypadMaps, EveryCodeOfBothManagers)
{
    // Each number has three evdev codes and two Qt codes: the digit and the key sent with Num Lock
    // off. The keypad digits arrive with Qt's digit codes.
    struct Keys { int number; unsigned short evdev[3]; int qt[2]; };
    const Keys keys[] = {
        {1, {KEY_1, KEY_KP1, KEY_END}, {Qt::Key_1, Qt::Key_End}},
        {2, {KEY_2, KEY_KP2, KEY_DOWN}, {Qt::Key_2, Qt::Key_Down}},
        {3, {KEY_3, KEY_KP3, KEY_PAGEDOWN}, {Qt::Key_3, Qt::Key_PageDown}},
        {4, {KEY_4, KEY_KP4, KEY_LEFT}, {Qt::Key_4, Qt::Key_Left}},
        {5, {KEY_5, KEY_KP5, KEY_CLEAR}, {Qt::Key_5, Qt::Key_Clear}},
        {6, {KEY_6, KEY_KP6, KEY_RIGHT}, {Qt::Key_6, Qt::Key_Right}},
        {7, {KEY_7, KEY_KP7, KEY_HOME}, {Qt::Key_7, Qt::Key_Home}},
        {8, {KEY_8, KEY_KP8, KEY_UP}, {Qt::Key_8, Qt::Key_Up}},
        {9, {KEY_9, KEY_KP9, KEY_PAGEUP}, {Qt::Key_9, Qt::Key_PageUp}},
        {10, {KEY_0, KEY_KP0, KEY_INSERT}, {Qt::Key_0, Qt::Key_Insert}},
    };
    std::map<int, int> evdev, qt;
    for (const Keys &k : keys) {
        for (unsigned short code : k.evdev)
            evdev[code] = k.number;
        for (int code : k.qt)
            qt[code] = k.number;
    }
    // An invalid QVariant becomes 0. No key maps to 0, since the 0 key gives 10, so 0 can mean "no
    // number".
    auto number = [](const QVariant &value) { return value.isValid() ? value.toInt() : 0; };
    // Every evdev code up to KEY_MAX is checked, so any code outside the table must map to
    // nothing.
    for (int code = 0; code <= KEY_MAX; ++code) {
        const auto it = evdev.find(code);
        EXPECT_EQ(number(EvdevKeyboardManager::convertToNumber(static_cast<unsigned short>(code))),
                  it == evdev.end() ? 0 : it->second)
            << "evdev code " << code;
    }
    // Qt's key codes: Latin-1 and the function keys' block (the keypad's keys come as these).
    std::vector<int> qtCodes;
    for (int code = 0; code <= 0xff; ++code)
        qtCodes.push_back(code);
    // 0x10000 codes from Key_Escape onward, the block Qt uses for function and keypad keys.
    for (int code = Qt::Key_Escape; code <= Qt::Key_Escape + 0xffff; ++code)
        qtCodes.push_back(code);
    for (int code : qtCodes) {
        const auto it = qt.find(code);
        EXPECT_EQ(number(FallbackKeyboardManager::convertToNumber(code)), it == qt.end() ? 0 : it->second)
            << "Qt key " << code;
    }
}

TEST(FakeKeyboard, EmitsAndRecordsGrabs)
{
    FakeKeyboardManager fake;
    Presses presses;
    QObject::connect(&fake, &KeyboardManager::numericKeyPressed,
                     [&](qlonglong device, int number) { presses.emplace_back(device, number); });
    // press emits the signal at once, with the given device and number.
    fake.press(3, 9);
    fake.grabKeyboards({3, 4});
    fake.releaseKeyboards({3});
    EXPECT_EQ(presses, (Presses{{3, 9}}));
    // Only grab calls are recorded, each as its set. grabbed is the current set: {3, 4} minus the
    // released 3 leaves {4}.
    EXPECT_EQ(fake.grabCalls, (QList<QSet<qlonglong>>{{3, 4}}));
    EXPECT_EQ(fake.grabbed, (QSet<qlonglong>{4}));
}

} // namespace
