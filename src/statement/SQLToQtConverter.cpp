#include "SQLToQtConverter.h"

#include <cstring>
#include <iostream>

QString SQLToQtConverter::toQString(const char *text)
{
    return QString::fromUtf8(text);
}

namespace {

// Digits at text[0..n), or -1 when one is not a digit.
int digits(const char *text, int n)
{
    int value = 0;
    for (int i = 0; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The server's own form "YYYY-MM-DD"; anything else goes the general way.
bool serverDate(const char *text, QDate &date)
{
    if (std::strlen(text) < 10 || text[4] != '-' || text[7] != '-')
        return false;
    date = QDate(digits(text, 4), digits(text + 5, 2), digits(text + 8, 2));
    return date.isValid();
}

// A plain decimal integer as the server writes it: an optional "-" and at most maxDigits digits,
// so it cannot overflow. Anything else (signs, blanks, overflow) goes the general way.
bool plainInteger(const char *text, int maxDigits, qlonglong &value)
{
    const bool negative = *text == '-';
    const char *digit = text + (negative ? 1 : 0);
    qlonglong read = 0;
    int n = 0;
    for (; digit[n] >= '0' && digit[n] <= '9'; ++n) {
        if (n == maxDigits)
            return false;
        read = read * 10 + (digit[n] - '0');
    }
    if (n == 0 || digit[n] != '\0')
        return false;
    value = negative ? -read : read;
    return true;
}

} // namespace

QDateTime SQLToQtConverter::toQDateTime(const char *text)
{
    // Result rows carry "YYYY-MM-DD HH:MM:SS"; reading it directly is much cheaper than the
    // general ISO parser, which matters when a search turns thousands of rows into objects.
    QDate date;
    if (std::strlen(text) == 19 && text[10] == ' ' && text[13] == ':' && text[16] == ':' &&
        serverDate(text, date)) {
        QTime time(digits(text + 11, 2), digits(text + 14, 2), digits(text + 17, 2));
        if (time.isValid())
            return QDateTime(date, time);
    }
    return QDateTime::fromString(toQString(text), Qt::ISODate);
}

QDate SQLToQtConverter::toQDate(const char *text)
{
    QDate date;
    if (std::strlen(text) == 10 && serverDate(text, date))
        return date;
    return QDate::fromString(toQString(text), Qt::ISODate);
}

// Every id and number of a result passes here: the server's plain digits are read directly.
qlonglong SQLToQtConverter::toLongLong(const char *text)
{
    qlonglong value = 0;
    if (plainInteger(text, 18, value))
        return value;
    return toQString(text).toLongLong(nullptr, 10);
}

int SQLToQtConverter::toInt(const char *text)
{
    qlonglong value = 0;
    if (plainInteger(text, 9, value))
        return int(value);
    return toQString(text).toInt(nullptr, 10);
}

double SQLToQtConverter::toDouble(const char *text)
{
    return toQString(text).toDouble();
}

bool SQLToQtConverter::toBool(const char *text)
{
    return toInt(text) == 1;
}

QByteArray SQLToQtConverter::toQByteArray(const char *data, int length)
{
    return QByteArray(data, length);
}

QVariant SQLToQtConverter::convert(QString qtTypeName, const char *text)
{
    if (qtTypeName == QLatin1String("bool"))
        return QVariant(toBool(text));
    if (qtTypeName == QLatin1String("int"))
        return QVariant(toInt(text));
    if (qtTypeName == QLatin1String("double"))
        return QVariant(toDouble(text));
    if (qtTypeName == QLatin1String("qlonglong"))
        return QVariant(toLongLong(text));
    if (qtTypeName == QLatin1String("QDate"))
        return QVariant(toQDate(text));
    if (qtTypeName == QLatin1String("QDateTime"))
        return QVariant(toQDateTime(text));
    if (qtTypeName == QLatin1String("QString"))
        return QVariant(toQString(text));
    if (qtTypeName == QLatin1String("QByteArray"))
        return QVariant(QByteArray(text, int(std::strlen(text))));
    std::cout << "SQLToQtConverter: Falling through when converting data" << std::endl;
    return QVariant(QString::fromLatin1(text));
}
