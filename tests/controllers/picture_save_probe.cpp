// A picture's save in a process of its own, for tests that bound the process's memory:
//     picture_save_probe NUMMER SIZE FILL
// logs in as "root" on the test server and saves a new BildDaten with the number NUMMER and the
// picture data probePicture(SIZE, FILL) through BildDatenController. After what the save prints
// it reports how that ended:
//     stored    or   out of memory      or   refused
//                    (std::bad_alloc)        <title>
//                                            <text, its line breaks as "\n">
// The exit code is 0 for each of them.
#include "BildDaten.h"
#include "BildDatenController.h"
#include "CoreDbTest.h"
#include "ProbePicture.h"
#include "ProbeReport.h"

#include <QCoreApplication>
#include <memory>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    QCoreApplication application(argc, argv);
    const std::unique_ptr<DatabaseContext> context =
        CoreDbTest::openContext(QStringLiteral("root"), TestDatabase::rootPassword());
    return reported([&] {
        BildDaten picture;
        picture.setNummer(QString::fromUtf8(argv[1]));
        picture.setDaten(probePicture(QByteArray(argv[2]).toLongLong(), QByteArray(argv[3]).toInt()));
        BildDatenController().save(context.get(), &picture);
        report(QStringLiteral("stored"));
    });
}
