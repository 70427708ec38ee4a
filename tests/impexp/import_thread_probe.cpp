// The window's import thread in a process of its own, for tests that bound the process's memory:
// import_thread_probe FILE copies FILE into a temporary folder beside it (as an unpacked archive
// lies), imports it as root through ImportThread and prints what importFinished reported:
//     imported <rows>            or   refused
//                                     <title>
//                                     <text>
// and last "folder kept" or "folder gone". The exit code is 0 whenever importFinished came.
#include "CoreDbTest.h"
#include "DatabaseContext.h"
#include "Exception.h"
#include "ImportResult.h"
#include "ImportThread.h"
#include "TemporaryFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <cstdio>
#include <memory>

namespace {

// Reaches CoreDbTest's way into the test server without a test around it.
struct Login : CoreDbTest
{
    static std::unique_ptr<DatabaseContext> root() { return openRoot(); }
};

void line(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QString source = QString::fromLocal8Bit(argv[1]);
    std::unique_ptr<DatabaseContext> context = Login::root();
    auto folder = std::shared_ptr<TemporaryFolder>(TemporaryFolder::beside(context.get(), source, QStringLiteral("tmp")));
    const QString folderPath = folder->path();
    const QString file = QDir(folderPath).filePath(QFileInfo(source).fileName());
    if (!QFile::copy(source, file))
        return 3;

    bool finished = false;
    auto *thread = new ImportThread(context.get(), std::move(folder), file);
    QObject::connect(thread, &ImportThread::importFinished, &application,
                     [&](DatabaseContext *own, ImportResult *reported) {
                         std::unique_ptr<ImportResult> result(reported);
                         if (result->hasErrors()) {
                             const Exception error = result->getErrors().front();
                             line(QStringLiteral("refused"));
                             line(error.getTitle());
                             line(error.getText());
                         } else {
                             line(QStringLiteral("imported %1").arg(result->getImportedCount()));
                         }
                         ImportThread::deleteContext(own);
                         finished = true;
                         application.quit();
                     });
    QPointer<ImportThread> running(thread); // it deletes itself once finished
    thread->start();
    application.exec();
    if (running)
        running->wait();
    line(QDir(folderPath).exists() ? QStringLiteral("folder kept") : QStringLiteral("folder gone"));
    std::fflush(stdout);
    return finished ? 0 : 4;
}
