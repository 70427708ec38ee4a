#pragma once

// Turns the text of one non-NULL result field into the Qt value of its attribute.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class SQLToQtConverter
{
public:
    static QString toQString(const char *text);
    static QDateTime toQDateTime(const char *text);
    static QDate toQDate(const char *text);
    static qlonglong toLongLong(const char *text);
    static int toInt(const char *text);
    static double toDouble(const char *text);
    // True exactly for the integer 1.
    static bool toBool(const char *text);
    static QByteArray toQByteArray(const char *data, int length);
    // By the data model's Qt type name; an unknown name gives the text as a string.
    static QVariant convert(QString qtTypeName, const char *text);
};
