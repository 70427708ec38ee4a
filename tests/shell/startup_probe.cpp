// The real start-up with a hand on the first modal dialog, for the start-up test:
//   PROBE_MODE=cancel    takes a screenshot of the login dialog and cancels it
//   PROBE_MODE=throw     throws a PersistenceException from a handler of the event loop
//   PROBE_MODE=allocate  asks in a handler for more memory than the address space holds (the test
//                        bounds it to 4 GB), prints the box that follows ("box <title>", its
//                        text), takes its picture and closes it, then cancels the login dialog
//   PROBE_MODE=worker    logs in as PROBE_USER (password PROBE_PASSWORD) on PROBE_URL, prints
//                        "angemeldet" and waits for a line on standard input; then has a picture
//                        prepared on the window's context, prints "vorbereitet", waits for a
//                        line, closes that picture cache, prints "geschlossen" and ends the event
//                        loop with exit code 7; an std::atexit handler prints "atexit" when the
//                        process ends through exit.
#include "BilderCache.h"
#include "GuiTestSupport.h"
#include "MainWindow.h"
#include "PersistenceException.h"
#include "StartUp.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void awaitLine()
{
    std::string line;
    std::getline(std::cin, line);
}

// The window's login is filled in once its dialog is up; once the window stands, a picture cache
// on its context has its worker connect, and is closed while that connect may still hang.
void closeACacheWhileItsWorkerConnects(QTimer *timer)
{
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        if (!dialog->isVisible())
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("benutzername"))->setText(qEnvironmentVariable("PROBE_USER"));
        dialog->findChild<QComboBox *>(QStringLiteral("connectionURL"))->setEditText(qEnvironmentVariable("PROBE_URL"));
        dialog->findChild<QLineEdit *>(QStringLiteral("password"))->setText(qEnvironmentVariable("PROBE_PASSWORD"));
        dialog->findChild<QPushButton *>(QStringLiteral("anmelden"))->click();
        return;
    }
    MainWindow *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<MainWindow *>(widget); main && main->isVisible() && main->getContext())
            window = main;
    if (!window)
        return;
    timer->stop();
    say("angemeldet");
    awaitLine();
    auto cache = std::make_unique<BilderCache>(window->getContext());
    cache->bereiteVor(1, QSize(100, 100));
    say("vorbereitet");
    awaitLine();
    cache.reset();
    say("geschlossen");
    QCoreApplication::exit(7);
}

void onStart()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        const QString mode = qEnvironmentVariable("PROBE_MODE");
        if (mode == QLatin1String("worker"))
            return closeACacheWhileItsWorkerConnects(timer);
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
    if (qEnvironmentVariable("PROBE_MODE") == QLatin1String("worker"))
        std::atexit([] { say("atexit"); });
    qAddPreRoutine(onStart);
    return starteMirol(argc, argv);
}
