// The real start-up with a hand on the first modal dialog, for the start-up test:
//   PROBE_MODE=cancel  takes a screenshot of the login dialog and cancels it
//   PROBE_MODE=throw   throws a PersistenceException from a handler of the event loop
#include "GuiTestSupport.h"
#include "PersistenceException.h"
#include "StartUp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

namespace {

void onStart()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (qEnvironmentVariable("PROBE_MODE") == QLatin1String("throw"))
            throw PersistenceException(QStringLiteral("Titel"), QStringLiteral("Text"));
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
