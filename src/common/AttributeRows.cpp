/*
 * Out-of-line attribute-row helpers: the fatal null-getter report, the setData fallback trace, and
 * reading dates from attribute maps.
 */
#include "AttributeRows.h"

#include "DatumsFormat.h"

#include <cstdlib>
#include <iostream>

void abortOnNullAttribute(const char *className, const char *attribute)
{
    std::cerr << "Trying to return attribute " << className << "::" << attribute << " although it is null."
              << std::endl;
    std::cerr << "This is an internal error, aborting now." << std::endl;
    std::exit(-1);
}

void reportSetDataElseCase(const char *className, int role)
{
    std::cout << "else case of " << className << "::setData called, role = " << role << std::endl;
}

template <>
QDate mapAttribute<QDate>(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // Any other variant is read as text in datumsFormat, e.g. "1.3.2015"; text in another form
    // gives an invalid date.
    return QDate::fromString(value.toString(), datumsFormat());
}
