#pragma once

#include "KeyboardLog.h"
#include "KeyboardManager.h"

#include <QVariant>

// Where no input device can be read: the program's own key presses, whatever window has the
// focus, count as the keys of one keyboard. Nothing is grabbed: it is the operator's keyboard.
class FallbackKeyboardManager : public KeyboardManager
{
    Q_OBJECT

public:
    static constexpr qlonglong deviceId = 1;

    explicit FallbackKeyboardManager(LogSink log);
    ~FallbackKeyboardManager() override;

    void registerKeyboards() override;
    void printDeviceInformation() override;

    // The number of a Qt key (1 to 10), or an invalid variant.
    static QVariant convertToNumber(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardLog log;
    bool registered = false;
};
