// Saves while another thread of the same process takes the heap, in a process of its own:
//     shared_heap_save_probe NAME TRANSACTIONS [bursts]
// logs in as "root" on the test server and runs TRANSACTIONS transactions that each save two new
// clubs (Verein, named NAME) as the program does, through inEinerTransaktion and VereinController.
// With "bursts", a second thread meanwhile takes the heap until an allocation fails, holds it a
// moment and gives it back, again and again; run with MALLOC_ARENA_MAX=1, both threads share one
// heap. It reports how the transactions ended, the first other ending's title and text last:
//     saves
//     stored <n>
//     out of memory <n>      (std::bad_alloc)
//     refused <n>
//     [<title>: <text>]
// The exit code is 0 for each of them.
#include "CoreDbTest.h"
#include "PersistenceException.h"
#include "Transaktion.h"
#include "Verein.h"
#include "VereinController.h"

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Takes the heap in bursts: blocks of falling sizes until an allocation fails, held a moment, all
// given back, a moment's pause. It allocates nothing but the blocks (their list is made first).
class HeapBursts
{
public:
    HeapBursts() : blocks(std::size_t(1) << 20), thread([this] { run(); }) {}
    ~HeapBursts()
    {
        stop = true;
        thread.join();
    }

private:
    void run()
    {
        while (!stop) {
            std::size_t taken = 0;
            for (std::size_t size : {std::size_t(1) << 20, std::size_t(1) << 14, std::size_t(256)})
                while (taken < blocks.size() && (blocks[taken] = std::malloc(size)))
                    ++taken;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            for (std::size_t i = 0; i < taken; ++i)
                std::free(blocks[i]);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::vector<void *> blocks;
    std::atomic<bool> stop{false};
    std::thread thread;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4)
        return 2;
    QCoreApplication application(argc, argv);
    const QString name = QString::fromUtf8(argv[1]);
    const int transactions = QByteArray(argv[2]).toInt();
    const std::unique_ptr<DatabaseContext> context =
        CoreDbTest::openContext(QStringLiteral("root"), TestDatabase::rootPassword());
    // The report's buffer is made now, while the heap is free.
    std::printf("saves\n");
    int stored = 0;
    int outOfMemory = 0;
    int refused = 0;
    QString firstRefusal;
    {
        std::optional<HeapBursts> bursts;
        if (argc == 4 && QByteArray(argv[3]) == "bursts")
            bursts.emplace();
        for (int i = 0; i < transactions; ++i) {
            try {
                Verein first, second;
                for (Verein *club : {&first, &second}) {
                    club->setName(name);
                    club->setVereinsNummerKomplett(QString::number(i));
                    club->setStrasse(QStringLiteral("Hauptstrasse 1"));
                    club->setPlz(QStringLiteral("12345"));
                    club->setOrt(QStringLiteral("Musterstadt"));
                    club->setEmail(QStringLiteral("vorstand@verein.example"));
                    club->setHomepage(QStringLiteral("https://verein.example"));
                }
                inEinerTransaktion(context.get(), QStringLiteral("Verein"), QStringLiteral("VereinDialog"), [&] {
                    VereinController().save(context.get(), &first);
                    VereinController().save(context.get(), &second);
                });
                ++stored;
            } catch (const std::bad_alloc &) {
                ++outOfMemory;
            } catch (const PersistenceException &e) {
                if (refused++ == 0) {
                    try {
                        firstRefusal = e.getTitle() + QStringLiteral(": ") + e.getText();
                    } catch (const std::bad_alloc &) {
                        firstRefusal = QStringLiteral("?");
                    }
                }
            }
        }
    }
    std::printf("stored %d\nout of memory %d\nrefused %d\n", stored, outOfMemory, refused);
    if (refused > 0)
        std::printf("%s\n", firstRefusal.replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8().constData());
    std::fflush(stdout);
    return 0;
}
