#pragma once

#include "Persistent.h"

#include <QMetaMethod>
#include <QMetaType>
#include <QStringList>
#include <vector>

// Reads an entity object's shape from the object itself: one change signal per attribute,
// declared in row order, the base classes' first.
namespace entitytest {

// The attribute names of one class level (Persistent, Person, the class itself), in row order.
struct Level
{
    const QMetaObject *meta;
    QStringList names;
};

inline std::vector<Level> levels(const Persistent *o)
{
    std::vector<const QMetaObject *> chain;
    for (const QMetaObject *m = o->metaObject(); m != Persistent::staticMetaObject.superClass();
         m = m->superClass())
        chain.insert(chain.begin(), m);
    std::vector<Level> result;
    for (const QMetaObject *m : chain) {
        Level level{m, {}};
        for (int i = m->methodOffset(); i < m->methodCount(); ++i) {
            const QMetaMethod method = m->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Changed"))
                level.names << QString::fromLatin1(method.name().chopped(7));
        }
        result.push_back(level);
    }
    return result;
}

inline QStringList attributeNames(const Persistent *o)
{
    QStringList names;
    for (const Level &level : levels(o))
        names += level.names;
    return names;
}

// The rows that the class inherits.
inline int inheritedRows(const Persistent *o)
{
    const auto all = levels(o);
    return int(attributeNames(o).size() - all.back().names.size());
}

inline QMetaMethod changeSignal(const Persistent *o, const QString &attribute)
{
    const QMetaObject *m = o->metaObject();
    for (int i = 0; i < m->methodCount(); ++i) {
        const QMetaMethod method = m->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == (attribute + "Changed").toLatin1())
            return method;
    }
    return QMetaMethod();
}

// The value type of a row, as the object stores it: set a text through setData, read it back.
inline QMetaType rowType(Persistent *o, int row)
{
    o->setData(o->index(row), QVariant(QStringLiteral("7")));
    const QMetaType type = o->attributeValue(row).metaType();
    o->setData(o->index(row), QVariant());
    return type;
}

// A value of the given type that differs per row and per salt, so that crossed rows show.
inline QVariant sample(QMetaType type, int row, int salt = 0)
{
    const int n = row + 101 * salt; // odd, so that bool flips too
    switch (type.id()) {
    case QMetaType::LongLong:
        return QVariant(qlonglong(5000000000LL + n)); // beyond 32 bits
    case QMetaType::Int:
        return QVariant(1000 + n);
    case QMetaType::Double:
        return QVariant(0.5 + n);
    case QMetaType::Bool:
        return QVariant(n % 2 == 0);
    case QMetaType::QString:
        return QVariant(QStringLiteral("Wert %1").arg(n));
    case QMetaType::QDate:
        return QVariant(QDate(2015, 2, 1).addDays(n));
    case QMetaType::QDateTime:
        return QVariant(QDateTime(QDate(2015, 2, 1), QTime(10, 20, 30)).addSecs(n));
    case QMetaType::QByteArray:
        return QVariant(QByteArray("\0\1bild", 6) + QByteArray::number(n));
    default:
        return QVariant();
    }
}

} // namespace entitytest
