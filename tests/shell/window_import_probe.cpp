// The main window in a process of its own, for tests that bound its memory:
//     window_import_probe FILE...
// logs in as "root" on the test server and imports each file in turn through the menu, with the
// real status line and the real application object; the dialog seam answers each box with its
// default. Each box is printed as it comes, then, once the menu bar is back, "ended":
//     box <kind> <title>
//     <text, its line breaks as "\n">
// PROBE_FAULT makes the memory run out once where a test wants it (the address space is bounded to what
// is mapped, and what is still free in the heap is taken, until the next box or log line, or the
// import's report):
//     first-read     as the window takes the extraction's file, to read its head
//     after-commit   as the import reloads the codes after its commit (its log line on standard
//                    output says when; the test has the event log write it there)
//     unpacking      as the extract thread writes the first block it unpacked (its log line
//                    "Read ..." on standard output says when)
// PROBE_FAULT=handler runs, before the imports, two handlers of the event loop one after the other
// that each take the whole heap, small blocks too, and throw: the exception holds what its handler
// took until the application object has dealt with it.
// With "--command-line ARGS..." the command line runs instead of the window, with the same faults.
// PROBE_SCREENSHOT names the pictures of the window at each box. Exit code 0 when every import
// ended (the command line's own otherwise).
#include "CommandLine.h"
#include "GuiTestSupport.h"
#include "ImportThread.h"
#include "MirolApplication.h"
#include "WindowImport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <mutex>
#include <new>
#include <streambuf>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// The address space bounded to what is mapped now (the limit as it was returned).
rlimit boundToWhatIsMapped()
{
    rlimit original{};
    ::getrlimit(RLIMIT_AS, &original);
    long pages = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    const rlimit tight{rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)), original.rlim_max};
    ::setrlimit(RLIMIT_AS, &tight);
    return original;
}

// Takes blocks of each size in turn until one fails or `blocks` is full (it allocates nothing).
void takeBlocks(std::vector<void *> &blocks, std::initializer_list<std::size_t> sizes)
{
    for (std::size_t size : sizes)
        while (blocks.size() < blocks.capacity())
            if (void *block = std::malloc(size))
                blocks.push_back(block);
            else
                break;
}

// The address space bounded to what is mapped now, and the heap's free blocks of 4 KB and more
// taken: the next allocation of any size beyond what is left in small pieces fails. With
// holdGuiThread, begun on a worker it holds the GUI thread in a queued call until it ends, so that
// the failure is the worker's and not that of a paint of the status line meanwhile (only where the
// worker itself ends it, by its next line or its report, never where a box must).
class Exhaustion
{
public:
    Exhaustion()
    {
        ::getrlimit(RLIMIT_AS, &original);
        blocks.reserve(1 << 20);
    }

    void begin()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (active)
            return;
        active = true;
        QCoreApplication *application = QCoreApplication::instance();
        if (holdGuiThread && application && QThread::currentThread() != application->thread()) {
            QMetaObject::invokeMethod(application, [this] { holdTheGuiThread(); }, Qt::QueuedConnection);
            changed.wait(lock, [this] { return guiThreadHeld || !active; });
            if (!active)
                return; // ended meanwhile by a line of another thread
        }
        original = boundToWhatIsMapped();
        takeBlocks(blocks, {std::size_t(1) << 20, std::size_t(64) << 10, std::size_t(4) << 10});
    }

    void end()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!active)
            return;
        active = false;
        for (void *block : blocks)
            std::free(block);
        blocks.clear();
        ::setrlimit(RLIMIT_AS, &original);
        changed.notify_all();
    }

    bool isActive()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return active;
    }

    bool holdGuiThread = false;

private:
    void holdTheGuiThread()
    {
        std::unique_lock<std::mutex> lock(mutex);
        guiThreadHeld = true;
        changed.notify_all();
        changed.wait(lock, [this] { return !active; });
        guiThreadHeld = false;
    }

    std::mutex mutex;
    std::condition_variable changed;
    rlimit original{};
    std::vector<void *> blocks;
    bool active = false;
    bool guiThreadHeld = false;
};

Exhaustion exhaustion;

// Standard output as it was, watched line by line: the trigger line begins the exhaustion, the
// next line (or the next box) ends it.
class LogWatch : public std::streambuf
{
public:
    LogWatch(std::streambuf *out, std::string trigger) : out(out), trigger(std::move(trigger))
    {
        line.reserve(4096); // a line never allocates while the heap is taken
    }

protected:
    int overflow(int c) override
    {
        if (c == traits_type::eof())
            return out->pubsync() == 0 ? 0 : traits_type::eof();
        const char ch = char(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char *s, std::streamsize n) override
    {
        // Begun and ended outside the lock: the GUI thread, held meanwhile, may want to write.
        bool begin = false;
        bool end = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            for (std::streamsize i = 0; i < n; ++i) {
                if (s[i] != '\n') {
                    if (line.size() < 4096)
                        line += s[i];
                    continue;
                }
                if (exhaustion.isActive())
                    end = true;
                else if (!fired && line.find(trigger) != std::string::npos)
                    fired = begin = true;
                line.clear();
            }
        }
        if (end)
            exhaustion.end();
        if (begin)
            exhaustion.begin();
        return out->sputn(s, n);
    }
    int sync() override { return out->pubsync(); }

private:
    std::streambuf *out;
    std::string trigger;
    std::string line;
    std::mutex mutex;
    bool fired = false;
};

void print(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

const char *kindName(MessageRequest::Kind kind)
{
    switch (kind) {
    case MessageRequest::Critical:
        return "Critical";
    case MessageRequest::Information:
        return "Information";
    case MessageRequest::Question:
        return "Question";
    case MessageRequest::Warning:
        return "Warning";
    }
    return "?";
}

struct PrintingDialogs : RecordingDialogs
{
    QMessageBox::StandardButton showMessage(QWidget *parent, const MessageRequest &request) override
    {
        exhaustion.end();
        print(QStringLiteral("box %1 %2").arg(QString::fromLatin1(kindName(request.kind)), request.title));
        print(QString(request.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
        if (window && !screenshot.isEmpty()) {
            // A real box runs the event loop: the latest status reaches the line meanwhile.
            QTest::qWait(150);
            const QString name = screenshot + QStringLiteral("_%1").arg(messages.size() + 1);
            saveScreenshot(window, name);
            boxScreenshot(request, name + QStringLiteral("_box"));
        }
        return RecordingDialogs::showMessage(parent, request);
    }
    QWidget *window = nullptr;
    QString screenshot;
};

// What a handler of the event loop took of the heap, let go (and the address space given back) with
// the last copy of the exception that carries it.
struct TakenHeap
{
    TakenHeap() { blocks.reserve(1 << 20); }
    ~TakenHeap()
    {
        for (void *block : blocks)
            std::free(block);
        ::setrlimit(RLIMIT_AS, &original);
    }
    rlimit original{};
    std::vector<void *> blocks;
};

struct HeapTaken : std::bad_alloc
{
    std::shared_ptr<TakenHeap> taken;
};

// Every free block of the heap down to the smallest of each size class (the per-thread caches
// hold small blocks by their exact size), so that not even a small allocation finds room.
[[noreturn]] void takeTheHeapAndThrow()
{
    std::vector<std::size_t> sizes{std::size_t(1) << 20, std::size_t(64) << 10, std::size_t(4) << 10};
    for (std::size_t size = 1024; size >= 16; size -= 16)
        sizes.push_back(size);
    auto taken = std::make_shared<TakenHeap>();
    taken->original = boundToWhatIsMapped();
    for (std::size_t size : sizes)
        takeBlocks(taken->blocks, {size});
    HeapTaken failure;
    failure.taken = std::move(taken);
    throw failure;
}

// The first queued call the window gets after the file's choice: the extraction's end.
struct FirstReadFault : QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (armed && event->type() == QEvent::MetaCall) {
            armed = false;
            exhaustion.begin();
        }
        return false;
    }
    bool armed = false;
};

} // namespace

int main(int argc, char **argv)
{
    const QByteArray fault = qgetenv("PROBE_FAULT");
    // One heap for every thread: what a handler takes is all there is.
    if (fault == "handler")
        ::mallopt(M_ARENA_MAX, 1);
    std::streambuf *const output = std::cout.rdbuf();
    LogWatch watch(output, fault == "unpacking" ? "ArchiveHelper says: Read " : "reloading cached code values");
    struct Restore
    {
        std::streambuf *output;
        ~Restore() { std::cout.rdbuf(output); }
    } restore{output};
    if (fault == "after-commit" || fault == "unpacking")
        std::cout.rdbuf(&watch);
    exhaustion.holdGuiThread = fault == "unpacking" || fault == "after-commit";
    // After the commit the import's thread writes no line of its own once it failed: its report ends
    // the exhaustion (the GUI thread, held until then, paints nothing meanwhile).
    if (fault == "after-commit")
        ImportThread::nachDemBericht = [](unsigned long) { exhaustion.end(); };
    if (argc > 1 && std::strcmp(argv[1], "--command-line") == 0) {
        const int code = CommandLine::run(argc - 1, argv + 1);
        std::cout.flush();
        return code;
    }

    MirolApplication application(argc, argv);
    PrintingDialogs dialogs;
    dialogs.screenshot = qEnvironmentVariable("PROBE_SCREENSHOT");
    ModalScript script({rootAnmeldung()});
    MainWindow window;
    if (window.ersteAnmeldungAbgebrochen())
        return 3;
    window.show();
    dialogs.window = &window;
    if (fault == "handler") {
        for (int round = 0; round < 2; ++round) {
            bool thrown = false;
            bool after = false;
            QTimer::singleShot(0, &window, [&thrown] {
                thrown = true;
                takeTheHeapAndThrow();
            });
            if (!QTest::qWaitFor([&] { return thrown; }, 60000))
                return 5;
            // Queued after what the application queued while it dealt with the failure (its box).
            QTimer::singleShot(0, &window, [&after] { after = true; });
            if (!QTest::qWaitFor([&] { return after; }, 60000))
                return 5;
        }
    }
    FirstReadFault firstRead;
    window.installEventFilter(&firstRead);
    for (int i = 1; i < argc; ++i) {
        dialogs.files.push_back(QString::fromLocal8Bit(argv[i]));
        importAction(window)->trigger();
        firstRead.armed = i == 1 && fault == "first-read"; // the first file only
        if (!QTest::qWaitFor([&] { return window.menuBar()->isVisible(); }, 60000))
            return 4;
        print(QStringLiteral("ended"));
    }
    return 0;
}
