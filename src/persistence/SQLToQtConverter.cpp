/*
 * Turns the text of a MySQL result field into Qt values, either by a fixed target type or by the
 * Qt type name that convert dispatches on.
 */
#include "SQLToQtConverter.h"

#include <cstring>
#include <iostream>

QString SQLToQtConverter::toQString(const char *text)
{
    return QString::fromUtf8(text);
}

QDateTime SQLToQtConverter::toQDateTime(const char *text)
{
    return QDateTime::fromString(toQString(text), Qt::ISODate);
}

QDate SQLToQtConverter::toQDate(const char *text)
{
    return QDate::fromString(toQString(text), Qt::ISODate);
}

qlonglong SQLToQtConverter::toLongLong(const char *text)
{
    // Text that is not a base-10 number yields 0, as does an empty field.
    return toQString(text).toLongLong(nullptr, 10);
}

int SQLToQtConverter::toInt(const char *text)
{
    return toQString(text).toInt(nullptr, 10);
}

double SQLToQtConverter::toDouble(const char *text)
{
    return toQString(text).toDouble();
}

bool SQLToQtConverter::toBool(const char *text)
{
    // Only text that reads as the integer 1 is true, so "true" or "2" give false.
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
    // Stops at the first zero byte, unlike toQByteArray, which takes an explicit length.
    if (qtTypeName == QLatin1String("QByteArray"))
        return QVariant(QByteArray(text, int(std::strlen(text))));
    // Any other type name is reported, and the text is read as Latin-1 rather than the UTF-8 used
    // for QString.
    std::cout << "SQLToQtConverter: Falling through when converting data" << std::endl;
    return QVariant(QString::fromLatin1(text));
}
