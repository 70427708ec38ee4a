// A join search in a process of its own, for tests that bound the process's memory:
//     join_search_probe NAME FIRST_NAME
// logs in as "root" on the test server and searches through BenutzerListeJoinController for the
// user name of NAME letters and the member's first name of FIRST_NAME letters (text criteria).
// It reports how that ended:
//     rows <n>    or   out of memory   or   refused
//                      (std::bad_alloc)     <title>
//                                           <text, its line breaks as "\n">
// The exit code is 0 for each of them.
#include "BenutzerListeJoinController.h"
#include "BenutzerListeJoinModel.h"
#include "BenutzerListeJoinSearchModel.h"
#include "CoreDbTest.h"
#include "Owned.h"
#include "ProbeReport.h"

#include <QCoreApplication>
#include <memory>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    QCoreApplication application(argc, argv);
    const std::unique_ptr<DatabaseContext> context =
        CoreDbTest::openContext(QStringLiteral("root"), TestDatabase::rootPassword());
    return reported([&] {
        BenutzerListeJoinSearchModel criteria;
        criteria.setBenutzerBenutzername(QString(QByteArray(argv[1]).toLongLong(), QLatin1Char('x')));
        criteria.setMitgliedVorname(QString(QByteArray(argv[2]).toLongLong(), QLatin1Char('y')));
        const controllers::Owned<BenutzerListeJoinModel> rows =
            controllers::own(BenutzerListeJoinController().search(context.get(), &criteria));
        report(QStringLiteral("rows %1").arg(rows.size()));
    });
}
