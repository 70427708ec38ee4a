#pragma once

#include "KeyboardManager.h"

#include <QVariant>

// The log lines a keyboard manager writes, under its own class name as location.
class KeyboardLog
{
public:
    KeyboardLog(KeyboardManager::LogSink sink, QString location)
        : sink(std::move(sink)), location(std::move(location))
    {
    }

    void operator()(int level, const QString &text) const
    {
        if (sink)
            sink(location, level, text);
    }

    // The line of a key-down: what the key gave, or that it gave nothing.
    void keyDown(int code, qlonglong device, const QVariant &number) const
    {
        QString head = QStringLiteral("Received key code %1 from keyboard %2/%2").arg(code).arg(device);
        if (number.isValid())
            (*this)(4, head + QStringLiteral(", converted to number ") + QString::number(number.toInt()));
        else
            (*this)(1, head + QStringLiteral(", could not convert it to a number."));
    }

private:
    KeyboardManager::LogSink sink;
    QString location;
};
