/*
 * Provides the default behaviour of import strategies: no checks, no work after writing or commit,
 * rows matched rather than always inserted, and cell texts converted by the attribute's Qt type.
 * It also provides the shared mandatory-column checks, which throw ImportExceptions naming the
 * line, column and table. The subclasses override single hooks. ImportStrategySpec turns generated
 * table rules into calls: check runs the table, root-user and mandatory checks, and complete fills
 * defaults and the import time.
 */
#include "ImportStrategy.h"

#include "AttributeData.h"
#include "AttributeDescription.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "EntityDescription.h"
#include "ImportException.h"

#include <QDate>
#include <QDateTime>
#include <memory>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("ImportStrategy");

} // namespace

ImportStrategy::ImportStrategy() = default;
ImportStrategy::~ImportStrategy() = default;

void ImportStrategy::checkAndConvertBeforeResolve(DatabaseContext *, DataSet *, DataTuple *, ImportResult *)
{
}

bool ImportStrategy::insertAlways(DatabaseContext *, DataSet *, DataTuple *, ImportResult *)
{
    return false;
}

void ImportStrategy::postProcessAfterWrite(DatabaseContext *, DataSet *, DataTuple *, ImportResult *)
{
}

bool ImportStrategy::isTechnicalAttribute(AttributeDescription *)
{
    return false;
}

QVariant ImportStrategy::valueHook()
{
    return QVariant();
}

bool ImportStrategy::flagHook()
{
    return false;
}

QVariant ImportStrategy::checkAndConvertValue(AttributeDescription *attribute, QVariant value, void *argument)
{
    // References get no converted value here; they are resolved elsewhere.
    if (attribute->isForeignKey())
        return QVariant();
    // Conversion runs first, and checkConvertedValue sees only its result, which is null for a
    // text that did not read.
    QVariant converted = convertValue(attribute, value, argument);
    checkConvertedValue(attribute, converted, argument);
    return converted;
}

QVariant ImportStrategy::convertValue(AttributeDescription *attribute, QVariant value, void *)
{
    if (attribute->isForeignKey())
        return QVariant();
    const QString type = attribute->getCodeType();
    const QString text = value.toString();
    bool ok = false;
    if (type == QLatin1String("int")) {
        // Base 10 only: "0x10" or "12a" fails and gives a null value, not a partial number.
        const int number = text.toInt(&ok, 10);
        return ok ? QVariant(number) : QVariant();
    }
    if (type == QLatin1String("QString"))
        return value;
    if (type == QLatin1String("qlonglong")) {
        const qlonglong number = text.toLongLong(&ok, 10);
        return ok ? QVariant(number) : QVariant();
    }
    if (type == QLatin1String("QDate")) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    if (type == QLatin1String("QDateTime")) {
        const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
        return time.isValid() ? QVariant(time) : QVariant();
    }
    // An attribute without an entity is reported with an empty entity name.
    const QString entity = attribute->getEntity() ? attribute->getEntity()->getDbName() : QString();
    throw Exception(tr("Nicht unterstützter Datentyp"),
                    tr("Das Attribut %1 der Entität %2 hat im Datenmodell als Datentyp %3.  Dieser Typ wird leider "
                       "gegenwärtig vom Importer nicht unterstützt.  Dies ist kein Benutzerfehler, sondern eine "
                       "(noch) nicht vorhandene Fähigkeit des Programms.")
                        .arg(attribute->getDbName(), entity, attribute->getDbType()));
}

void ImportStrategy::checkConvertedValue(AttributeDescription *, QVariant, void *)
{
}

void ImportStrategy::postProcessAfterCommit(DatabaseContext *, DataSet *, DataTuple *, ImportResult *)
{
}

const ImportStrategySpec *ImportStrategy::specification() const
{
    return nullptr;
}

void ImportStrategy::checkMandatoryAttribute(DataTuple *tuple, const QString &attributeName)
{
    AttributeData *cell = tuple->getAttributeData(attributeName);
    // A missing cell and a cell without a value are refused alike.
    if (cell && cell->isValue())
        return;
    throw ImportException(kCategory, kLocation, QObject::tr("Attribut nicht angegeben"),
                          QObject::tr("Im Datensatz in Zeile %1 ist fuer das Attribut %2  der Tabelle %3 kein Wert "
                                      "angegeben. Bitte geben Sie einen Wert an.")
                              .arg(QString::number(tuple->getLineNumber()), attributeName, tuple->getEntityDBName()));
}

void ImportStrategy::checkMandatoryReference(DataTuple *tuple, const QString &referenceName)
{
    // The dot keeps the prefix exact: for the reference "verein", the key "verein.nr" is checked
    // but "vereinx.nr" is not.
    const QString prefix = referenceName + QLatin1Char('.');
    bool missing = false;
    // Every cell is scanned; a single NULL key column is enough to refuse the line.
    for (const auto &[key, cell] : tuple->cells())
        if (cell.isNull() && key.startsWith(prefix))
            missing = true;
    if (!missing)
        return;
    throw ImportException(
        kCategory, kLocation, QObject::tr("Verweis nicht angegeben"),
        QObject::tr("Im Datensatz in Zeile %1 der Tabelle %2 fehlt ein Wert fuer den Verweis mit Praefix %3.\n\nDer "
                    "Zweck dieses Verweises ist es, eine Verbindung zu einer Zieltabelle herzustellen.  Dazu werden "
                    "bestimmte Werte der Zieltabelle angegeben, anhand derer das Ziel eindeutig bestimmt wird.  Ein "
                    "Verweis mit Namen a koennte beispielsweise in Spalten des Namens a.b und a.c ein Objekt der "
                    "Zieltabelle referenzieren, das in den Attributen b bzw. c die angegebenen Werte besitzt.\n\nBitte "
                    "fuellen Sie die entsprechende(n) Spalte(n) aus.")
            .arg(QString::number(tuple->getLineNumber()), tuple->getEntityDBName(), referenceName));
}

bool PersistentImportStrategy::isTechnicalAttribute(AttributeDescription *attribute)
{
    // Whatever the base class counts as technical stays technical here.
    if (ImportStrategy::isTechnicalAttribute(attribute))
        return true;
    const QString name = attribute->getDbName();
    return name == QLatin1String("id") || name == QLatin1String("create_tist") || name == QLatin1String("mut_tist");
}

void IgnoreImportStrategy::checkAndConvertBeforeResolve(DatabaseContext *context, DataSet *dataSet, DataTuple *tuple,
                                                        ImportResult *)
{
    context->log(kCategory, QStringLiteral("IgnoreImportStrategy"), 5,
                 QStringLiteral("Ignoring tuple of type ") + tuple->getEntityDBName());
    // The tuple is deleted here, so the caller must not touch it after this call returns.
    dataSet->removeTuple(tuple);
    delete tuple;
}

void ImportStrategySpec::check(DatabaseContext *context, DataTuple *tuple) const
{
    const QString location = QString::fromLatin1(this->location);
    if (tuple->getEntityDBName() != QLatin1String(table))
        throw ImportException(kCategory, location, ImportStrategy::tr("Technischer Fehler"),
                              ImportStrategy::tr("%1 falsch aufgerufen").arg(location));
    if (rootOnly && context->getBenutzername() != QLatin1String("root"))
        throw ImportException(kCategory, location, ImportStrategy::tr("Keine Berechtigung."),
                              ImportStrategy::tr("Datensaetze der Tabelle %1 duerfen nur vom root-Benutzer importiert "
                                                 "werden.")
                                  .arg(QString::fromLatin1(table)));
    // Checks run in listed order, and the first missing column throws, so only that one is
    // reported.
    for (const Mandatory &m : mandatory) {
        if (m.reference)
            ImportStrategy::checkMandatoryReference(tuple, QString::fromLatin1(m.column));
        else
            ImportStrategy::checkMandatoryAttribute(tuple, QString::fromLatin1(m.column));
    }
}

void ImportStrategySpec::complete(DataTuple *tuple) const
{
    for (const auto &[column, value] : defaults) {
        const QString key = QString::fromLatin1(column);
        // A default fills only a column that the tuple has no data for at all; a cell that is
        // present but NULL is kept.
        if (!tuple->hasAttributeData(key))
            tuple->setValue(key, value);
    }
    if (importTist) {
        // The rows of one second share the text of the time.
        thread_local QDateTime shownTime;
        thread_local QString shown;
        const QDateTime now = QDateTime::currentDateTime();
        // The text is rebuilt only when the second changes. The format has no fractions of a
        // second, so two rows written 800 ms apart within one second get identical import_tist
        // text.
        if (shown.isNull() || now.toSecsSinceEpoch() != shownTime.toSecsSinceEpoch()) {
            shown = now.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
            shownTime = now;
        }
        tuple->setValue(QStringLiteral("import_tist"), shown);
    }
}
