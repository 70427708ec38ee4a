// A user action refused for memory while its transaction is open, in a process of its own whose
// memory a test bounds:
//     transaction_memory_probe NAME
// logs in as "root" on the test server and saves the club "NAME-1" inside inEinerTransaktion;
// the work then takes the whole heap and throws std::bad_alloc. Once the heap is given back it
// reports
//     connection <the context's connection id>
//     first <out of memory | committed | refused: title: text>
// and waits for a line on its standard input; then it saves the club "NAME-2" the same way on the
// same context, reports
//     second <stored | refused: title: text>
// and waits for its standard input to close. A text's line breaks come as "\n". The test looks at
// the connection while the probe waits.
#include "CoreDbTest.h"
#include "PersistenceException.h"
#include "Transaktion.h"
#include "Verein.h"
#include "VereinController.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// Blocks of 1 MB down to 16 bytes until none is left, chained through their first bytes so that
// holding them takes nothing more.
void *takeHeap()
{
    void *blocks = nullptr;
    for (std::size_t size = std::size_t(1) << 20; size >= 16; size /= 2)
        while (void *block = std::malloc(size)) {
            *static_cast<void **>(block) = blocks;
            blocks = block;
        }
    return blocks;
}

void giveBack(void *blocks)
{
    while (blocks) {
        void *next = *static_cast<void **>(blocks);
        std::free(blocks);
        blocks = next;
    }
}

QString saveClub(DatabaseContext *context, const QString &name, void **heap)
{
    Verein verein;
    verein.setName(name);
    try {
        inEinerTransaktion(context, QStringLiteral("Verein"), QStringLiteral("transaction_memory_probe"), [&] {
            VereinController().save(context, &verein);
            if (heap) {
                *heap = takeHeap();
                throw std::bad_alloc();
            }
        });
        return heap ? QStringLiteral("committed") : QStringLiteral("stored");
    } catch (const std::bad_alloc &) {
        return QStringLiteral("out of memory");
    } catch (const PersistenceException &e) {
        return QStringLiteral("refused: ") + e.getTitle() + QStringLiteral(": ")
               + e.getText().replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
}

void report(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
}

void waitForInput(int end)
{
    std::fflush(stdout);
    for (int c = 0; c != end && c != EOF;)
        c = std::fgetc(stdin);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QCoreApplication application(argc, argv);
    const QString name = QString::fromUtf8(argv[1]);
    const std::unique_ptr<DatabaseContext> context =
        CoreDbTest::openContext(QStringLiteral("root"), TestDatabase::rootPassword());
    const unsigned long connection = context->getConnection()->thread_id();
    void *heap = nullptr;
    const QString first = saveClub(context.get(), name + QStringLiteral("-1"), &heap);
    giveBack(heap);
    report(QStringLiteral("connection %1").arg(connection));
    report(QStringLiteral("first ") + first);
    waitForInput('\n');
    report(QStringLiteral("second ") + saveClub(context.get(), name + QStringLiteral("-2"), nullptr));
    waitForInput(EOF);
    return 0;
}
