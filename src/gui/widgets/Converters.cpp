/*
 * Turns stored cell values into display values: yes/no texts, formatted time stamps, code short
 * texts and round names. The code-based converters look up their codes once when constructed and
 * answer later calls from a map keyed by code value id.
 */
#include "Converters.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"
#include "DatumsFormat.h"

#include <QDateTime>
#include <QObject>

QVariant BoolConverter::convert(const QVariant &value)
{
    return value.toBool() ? QObject::tr("Ja") : QObject::tr("Nein");
}

QVariant JaNeinVariantConverter::convert(const QVariant &value)
{
    // Only validity counts, so a stored false or 0 also shows "Ja".
    return value.isValid() ? QObject::tr("Ja") : QObject::tr("Nein");
}

QVariant TimeStampConverter::convert(const QVariant &value)
{
    const QDateTime zeitstempel = value.toDateTime();
    // A value that is no date-time converts to an invalid QDateTime and so to an empty text.
    return zeitstempel.isValid() ? zeitstempelZuText(zeitstempel) : QString();
}

CodeValueKurzTextVariantConverter::CodeValueKurzTextVariantConverter(DatabaseContext *context, QString codeType)
{
    for (CodeValue *codeValue : context->getCodeManager()->getCodeValues(codeType))
        codeValues[codeValue->getId()].reset(codeValue);
}

CodeValueKurzTextVariantConverter::~CodeValueKurzTextVariantConverter() = default;

QVariant CodeValueKurzTextVariantConverter::convert(const QVariant &value)
{
    bool ok = false;
    // A text that reads as a whole number, such as "12", also passes as an id.
    const qlonglong id = value.toLongLong(&ok);
    if (!value.isValid() || !ok)
        return QVariant();
    const auto it = codeValues.find(id);
    if (it == codeValues.end() || !it->second->hasKurzText())
        return QVariant();
    return it->second->getKurzText();
}

DurchgangsNameVariantConverter::DurchgangsNameVariantConverter(DatabaseContext *context)
{
    static const char *const namenDerArten[][2] = {
        {"ERSTER_DURCHGANG", "1"},
        {"ZWEITER_DURCHGANG_SCHLECHTE", "2 (unteres Drittel)"},
        {"ZWEITER_DURCHGANG_MITTLERE", "2 (mittleres Drittel)"},
        {"ZWEITER_DURCHGANG_BESTE", "2 (bestes Drittel)"},
    };
    for (const auto &art : namenDerArten) {
        std::unique_ptr<CodeValue> codeValue(
            context->getCodeManager()->getCodeValue(QStringLiteral("DurchgangsArt"), QString::fromLatin1(art[0])));
        // A kind the code manager does not return is left out, so its id converts to an empty
        // cell; each fetched code is deleted once its id has been read.
        if (codeValue)
            namen[codeValue->getId()] = QString::fromLatin1(art[1]);
    }
}

QVariant DurchgangsNameVariantConverter::convert(const QVariant &value)
{
    bool ok = false;
    const qlonglong id = value.toLongLong(&ok);
    if (!value.isValid() || !ok)
        return QVariant();
    const auto it = namen.find(id);
    return it == namen.end() ? QVariant() : QVariant(it->second);
}
