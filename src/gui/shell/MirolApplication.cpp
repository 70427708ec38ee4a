#include "MirolApplication.h"

#include "Exception.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

[[noreturn]] void endWith(const QString &title, const QString &text)
{
    std::cout << "Catched PersistenceException.  Reason: " << title.toLocal8Bit().constData()
              << "; description: " << text.toLocal8Bit().constData() << std::endl;
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(-1);
}

} // namespace

MirolApplication::MirolApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool MirolApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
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
