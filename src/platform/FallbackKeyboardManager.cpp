#include "FallbackKeyboardManager.h"

#include <QCoreApplication>
#include <QKeyEvent>

FallbackKeyboardManager::FallbackKeyboardManager(LogSink sink)
    : log(std::move(sink), QStringLiteral("FallbackKeyboardManager"))
{
}

FallbackKeyboardManager::~FallbackKeyboardManager()
{
    if (registered && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

QVariant FallbackKeyboardManager::convertToNumber(int key)
{
    switch (key) {
    case Qt::Key_1: case Qt::Key_End: return 1;
    case Qt::Key_2: case Qt::Key_Down: return 2;
    case Qt::Key_3: case Qt::Key_PageDown: return 3;
    case Qt::Key_4: case Qt::Key_Left: return 4;
    case Qt::Key_5: case Qt::Key_Clear: return 5;
    case Qt::Key_6: case Qt::Key_Right: return 6;
    case Qt::Key_7: case Qt::Key_Home: return 7;
    case Qt::Key_8: case Qt::Key_Up: return 8;
    case Qt::Key_9: case Qt::Key_PageUp: return 9;
    case Qt::Key_0: case Qt::Key_Insert: return 10;
    default: return QVariant();
    }
}

void FallbackKeyboardManager::registerKeyboards()
{
    log(7, QStringLiteral("Starting to register keyboards."));
    if (registered)
        return;
    registered = true;
    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        log(4, QStringLiteral("Registration succeeded."));
    } else {
        log(9, QStringLiteral("Registration failed."));
    }
    log(7, QStringLiteral("Registering keyboards finished."));
}

bool FallbackKeyboardManager::eventFilter(QObject *watched, QEvent *event)
{
    // The application's filter sees one press several times: as a shortcut override, at the
    // window, at the focus widget and at each parent it is passed on to. It reaches the window
    // exactly once, so only that delivery counts; auto-repeat arrives there as presses of its own.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        QVariant number = convertToNumber(key->key());
        log.keyDown(key->key(), deviceId, number);
        if (number.isValid())
            emit numericKeyPressed(deviceId, number.toInt());
    }
    return false;
}

void FallbackKeyboardManager::printDeviceInformation()
{
    log(4, QStringLiteral("Starting to print device information."));
    log(4, QStringLiteral("  Note: Running under version %1").arg(QString::fromLatin1(qVersion())));
    log(4, QStringLiteral("  We have found 1 devices."));
    log(4, QStringLiteral("  Device %1 is a keyboard.").arg(deviceId));
    log(4, QStringLiteral("Finished printing device information."));
}
