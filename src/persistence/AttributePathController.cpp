#include "AttributePathController.h"

#include "AttributeDescription.h"
#include "DataModelDescription.h"
#include "DatabaseContext.h"
#include "EntityDescription.h"
#include "Exception.h"
#include "SQLText.h"
#include "SQLToQtConverter.h"
#include "StatementRunner.h"

#include <QObject>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("AttributePathController");

[[noreturn]] void throwIllegalPath(const QString &element)
{
    throw Exception(kCategory, kLocation, QObject::tr("Illegaler Attributpfad"),
                    QObject::tr("Dies ist ein interner Fehler.  Illegaler Attributpfad %1 im "
                                "AttributePathController.  Bitte kontaktieren Sie ihren Administrator.")
                        .arg(element));
}

} // namespace

QString AttributePathController::getAlias(int index)
{
    return QStringLiteral("entity") + QString::number(index);
}

std::map<qlonglong, QVariant> AttributePathController::getByPath(DatabaseContext *ctx, QString entityDBName,
                                                                 QStringList path, std::vector<qlonglong> ids)
{
    std::map<qlonglong, QVariant> values;
    if (path.isEmpty())
        return values;
    auto log = [ctx](int level, const QString &text) { ctx->log(kCategory, kLocation, level, text); };

    EntityDescription *entity = ctx->getDataModelDescription()->getEntityByDbName(entityDBName);
    log(3, QStringLiteral("getByPath called for entityDBName ") + entityDBName);
    // An unknown table or one without primary key can take no statement.
    if (!entity || !entity->getPrimaryKeyAttribute())
        throwIllegalPath(entityDBName);
    QStringList tables{entityDBName};
    QStringList primaryKeyNames{entity->getPrimaryKeyAttribute()->getDbName()};
    log(1, QStringLiteral("Appending ") + primaryKeyNames.last() + QStringLiteral(" to primaryKeyNames."));

    QString qtType;
    for (int i = 0; i < path.size(); ++i) {
        const QString &element = path[i];
        const bool last = i == path.size() - 1;
        log(3, QStringLiteral("  Inspecting attribute ") + element);
        AttributeDescription *attribute = entity->getAttributeByDbName(element);
        if (!attribute || (!attribute->isForeignKey() && !last))
            throwIllegalPath(element);
        if (last) {
            qtType = attribute->getCodeType();
            break;
        }
        entity = attribute->getReferencedEntity();
        if (!entity || !entity->getPrimaryKeyAttribute())
            throwIllegalPath(element);
        tables.append(entity->getDbName());
        primaryKeyNames.append(entity->getPrimaryKeyAttribute()->getDbName());
        log(1, QStringLiteral("Appending ") + primaryKeyNames.last() + QStringLiteral(" to primaryKeyNames."));
    }

    QString tablesText;
    for (const QString &table : tables)
        tablesText += table + QLatin1Char(',');

    mysqlpp::Query query = ctx->getConnection()->query();
    QString logText;
    const int t = int(tables.size());
    appendSql(query, logText, QStringLiteral("SELECT "));
    appendSql(query, logText, getAlias(t - 1) + QLatin1Char('.') + path.last());
    appendSql(query, logText, QStringLiteral(", "));
    appendSql(query, logText, getAlias(0) + QLatin1Char('.') + primaryKeyNames.first());
    appendSql(query, logText, QStringLiteral(" "));
    appendSql(query, logText, QStringLiteral("FROM "));
    appendSql(query, logText, tables.first() + QLatin1Char(' ') + getAlias(0));
    for (int k = 1; k < t; ++k) {
        appendSql(query, logText, QStringLiteral(" LEFT JOIN "));
        appendSql(query, logText, tables[k] + QLatin1Char(' ') + getAlias(k));
        appendSql(query, logText, QStringLiteral(" ON ") + getAlias(k - 1) + QLatin1Char('.') + path[k - 1]
                                      + QStringLiteral(" = ") + getAlias(k) + QLatin1Char('.') + primaryKeyNames[k]);
    }
    if (!ids.empty()) {
        appendSql(query, logText, QStringLiteral(" WHERE ") + getAlias(0) + QLatin1Char('.') + primaryKeyNames.first()
                                      + QStringLiteral(" IN ("));
        for (std::size_t i = 0; i < ids.size(); ++i)
            appendSql(query, logText,
                      QString::number(ids[i]) + (i + 1 < ids.size() ? QStringLiteral(",") : QStringLiteral(") ")));
    }

    mysqlpp::StoreQueryResult result =
        storeLogged(ctx, query, logText, {kLocation, QStringLiteral("ATTRIBUTEPATH"), tablesText});
    for (const mysqlpp::Row &row : result) {
        if (row[1].is_null())
            continue;
        const qlonglong id = SQLToQtConverter::toLongLong(row[1].c_str());
        const mysqlpp::String &field = row[0];
        QVariant value;
        if (!field.is_null()) {
            if (qtType == QLatin1String("QByteArray"))
                value = QVariant(SQLToQtConverter::toQByteArray(field.data(), int(field.length())));
            else
                value = SQLToQtConverter::convert(qtType, field.c_str());
        }
        values[id] = value;
    }
    log(3, QStringLiteral("getByPath returns a vector of ") + QString::number(values.size())
               + QStringLiteral(" elements."));
    return values;
}
