// The real start-up with a hand on the first modal dialog, for the start-up test:
//   PROBE_MODE=cancel    takes a screenshot of the login dialog and cancels it
//   PROBE_MODE=throw     throws a PersistenceException from a handler of the event loop
//   PROBE_MODE=allocate  asks in a handler for more memory than the address space holds (the test
//                        bounds it to 4 GB), prints the box that follows ("box <title>", its
//                        text), takes its picture and closes it, then cancels the login dialog
#include "GuiTestSupport.h"
#include "PersistenceException.h"
#include "StartUp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <vector>

namespace {

void onStart()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        const QString mode = qEnvironmentVariable("PROBE_MODE");
        if (mode == QLatin1String("throw"))
            throw PersistenceException(QStringLiteral("Titel"), QStringLiteral("Text"));
        static bool allocated = false;
        if (mode == QLatin1String("allocate") && !allocated) {
            allocated = true;
            std::vector<char> more(std::size_t(8) << 30);
            std::printf("allocated %zu\n", more.size());
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::printf("box %s\n%s\n", box->windowTitle().toUtf8().constData(), box->text().toUtf8().constData());
            std::fflush(stdout);
            saveScreenshot(box, QStringLiteral("kein_speicher_box"));
            box->accept();
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        saveScreenshot(dialog, qEnvironmentVariable("LANG").startsWith(QLatin1String("de")) ? QStringLiteral("login_dialog")
                                                                                 : QStringLiteral("login_dialog_en"));
        dialog->reject();
    });
    timer->start();
}

} // namespace

int main(int argc, char **argv)
{
    qAddPreRoutine(onStart);
    return starteMirol(argc, argv);
}
