/*
 * Every event delivery runs inside a try block around QApplication::notify. A failed allocation
 * lets go of the memory reserve taken in the constructor and schedules one box through
 * reportOutOfMemory, which takes the reserve again once the box is done. Any other exception goes
 * to endWith, which prints it and ends the process at once.
 */
#include "MirolApplication.h"

#include "DialogSeam.h"
#include "Exception.h"
#include "Memory.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

namespace {

[[noreturn]] void endWith(const QString &title, const QString &text)
{
    std::cout << "Catched PersistenceException.  Reason: " << title.toLocal8Bit().constData()
              << "; description: " << text.toLocal8Bit().constData() << std::endl;
    // std::_Exit runs no destructors and does not flush streams, so every C output stream is
    // flushed by hand first; -1 becomes the exit status.
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(-1);
}

} // namespace

MirolApplication::MirolApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The reserve is held from the start, so the first failed allocation already has memory to
    // give back.
    platform::MemoryReserve::hold();
}

bool MirolApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &) {
        // The reserve is let go before reporting, so the timer and the box can still allocate.
        platform::MemoryReserve::release();
        reportOutOfMemory();
        // False tells the caller that the event was not handled; the program carries on.
        return false;
    } catch (const PersistenceException &e) {
        endWith(e.getTitle(), e.getText());
    } catch (const Exception &e) {
        endWith(e.getTitle(), e.getText());
    } catch (const NoSuchPrivilegeException &e) {
        endWith(e.getTitle(), e.getText());
    } catch (const std::exception &e) {
        endWith(QStringLiteral("Interner Fehler"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        endWith(QStringLiteral("Interner Fehler"), QStringLiteral("Unbekannter Fehler"));
    }
}

void MirolApplication::reportOutOfMemory() noexcept
{
    if (outOfMemoryReported)
        return;
    try {
        // A zero-delay timer puts off the box until control is back in the event loop, after the
        // failed handler has unwound.
        QTimer::singleShot(0, this, [this] {
            // Also when the box itself fails: then a later report tries again.
            struct Shown
            {
                MirolApplication *application;
                ~Shown()
                {
                    application->outOfMemoryReported = false;
                    platform::MemoryReserve::hold();
                }
            } shown{this};
            DialogSeam::critical(activeWindow(), tr("Zu wenig Arbeitsspeicher"),
                                 tr("Der Arbeitsspeicher reichte nicht aus, um eine Aktion abzuschliessen; sie wurde "
                                    "abgebrochen.  Schliessen Sie andere Programme, bevor Sie sie wiederholen."));
        });
        // The flag is set only once the box was scheduled; if scheduling throws, it stays false
        // and the next failure tries again.
        outOfMemoryReported = true;
    } catch (...) {
        // Not even the report found room: the program goes on without it.
    }
}
