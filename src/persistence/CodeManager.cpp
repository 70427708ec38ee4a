/*
 * Keeps every code type's values in memory after one load, so later questions need no database.
 * Stored values are owned by the manager and indexed twice: by type name, where one name may hold
 * several values, and by id. Lookups by type and code name scan that type's values for the first
 * with a matching name. The get methods hand out clone() results, while lookup and
 * requiredCodeValueId work on the stored value itself, the latter throwing PersistenceException
 * when a code is missing.
 */
#include "CodeManager.h"

#include "CodeTypeController.h"
#include "CodeValue.h"
#include "CodeValueController.h"
#include "ControllerSupport.h"
#include "DatabaseContext.h"
#include "Owned.h"
#include "PersistenceException.h"

#include <QObject>

#include <memory>
#include <optional>

using controllers::Owned;
using controllers::own;

namespace {

const QString kCategory = QStringLiteral("Codes");
const QString kLocation = QStringLiteral("CodeManager");

} // namespace

CodeManager::CodeManager() = default;

// Both maps hold the same pointers. Deleting through valuesByTypeName alone frees each value once,
// including one whose id entry in valuesById was replaced by a later value with the same id.
CodeManager::~CodeManager()
{
    for (auto &entry : valuesByTypeName)
        delete entry.second;
}

// A second call adds every value again next to the first set instead of replacing it.
void CodeManager::load(DatabaseContext *context)
{
    auto log = [context](int level, const QString &text) { context->log(kCategory, kLocation, level, text); };
    // The messages of each type and value are made only where they would go (while a context
    // loads its codes, none does).
    auto logged = [context](int level) { return context->isLogged(kCategory, kLocation, level); };
    log(8, QStringLiteral("Starting to load codes."));
    // Each type as its id and name, streamed, not as an object in a stored result: after an import
    // of some million types either would take more memory than the import did.
    struct Type
    {
        std::optional<qlonglong> id;
        QString name; // null for NULL
    };
    std::vector<Type> types;
    const TableSpec &typeTable = CodeTypeController::table();
    const std::size_t idColumn = std::size_t(controllers::columnIndex(typeTable, u"id"));
    const std::size_t nameColumn = std::size_t(controllers::columnIndex(typeTable, u"name"));
    controllers::visit(context, typeTable,
                       controllers::wantedColumns(typeTable, true, {QStringLiteral("id"), QStringLiteral("name")}), {},
                       [&](const char *const *fields, const unsigned long *lengths) {
                           Type type;
                           // A null field pointer is SQL NULL, so the id stays an empty optional
                           // and the name a null QString; the checks below then skip that type.
                           if (fields[idColumn])
                               type.id = QByteArray(fields[idColumn], qsizetype(lengths[idColumn])).toLongLong();
                           if (fields[nameColumn])
                               type.name = QString::fromUtf8(fields[nameColumn], qsizetype(lengths[nameColumn]));
                           types.push_back(std::move(type));
                       });
    log(5, QStringLiteral("Read ") + QString::number(types.size()) + QStringLiteral(" CodeType instances."));

    // Every value in one statement, not one per type; each type's values keep the server's order.
    std::map<qlonglong, std::vector<std::unique_ptr<CodeValue>>> valuesByType;
    // Values without a type are not moved out; they are freed with the temporary list when the
    // loop ends.
    for (std::unique_ptr<CodeValue> &value : own(CodeValueController().find(context, {}))) {
        if (value->hasType())
            valuesByType[value->getType()].push_back(std::move(value));
    }

    for (const Type &type : types) {
        if (logged(3))
            log(3, QStringLiteral("Inspecting CodeType ")
                       + (type.name.isNull() ? QStringLiteral("(without name)") : type.name));
        if (!type.id) {
            log(9, QStringLiteral("Found codeType without id.  Ignoring it.  Maybe there is some inconsistency."));
            continue;
        }
        if (type.name.isNull()) {
            log(9, QStringLiteral("Found codeType without name.  Ignoring it.  Maybe there is some inconsistency."));
            continue;
        }
        const QString &typeName = type.name;
        // A type with no values gets an empty list. Values of a type skipped above stay in
        // valuesByType and are freed when load returns.
        const auto found = valuesByType.find(*type.id);
        std::vector<std::unique_ptr<CodeValue>> values;
        if (found != valuesByType.end())
            values = std::move(found->second);
        if (logged(3))
            log(3, QStringLiteral("Found ") + QString::number(values.size())
                       + QStringLiteral(" instances for CodeType ") + typeName);
        for (std::unique_ptr<CodeValue> &value : values) {
            if (!value->hasId()) {
                log(9, QStringLiteral("Found codeValue without id.  Ignoring it.  Maybe there is some inconsistency."));
                continue;
            }
            // A value without a name can never be asked for; reading it would end the program.
            if (!value->hasName()) {
                log(9, QStringLiteral("Found codeValue without name.  Ignoring it.  Maybe there is some "
                                      "inconsistency."));
                continue;
            }
            if (logged(1))
                log(1, QStringLiteral("Storing CodeValue ") + value->getName());
            CodeValue *stored = value.release();
            // Two types with the same name share one key, so their values are searched together
            // and lookup returns the first one with the code name.
            valuesByTypeName.emplace(typeName, stored);
            valuesById[stored->getId()] = stored;
        }
    }
    log(8, QStringLiteral("Finished loading codes."));
}

// An unknown type name gives an empty vector.
std::vector<CodeValue *> CodeManager::getCodeValues(QString codeTypeName)
{
    std::vector<CodeValue *> copies;
    auto range = valuesByTypeName.equal_range(codeTypeName);
    for (auto it = range.first; it != range.second; ++it)
        copies.push_back(it->second->clone());
    return copies;
}

const CodeValue *CodeManager::lookup(const QString &codeTypeName, const QString &codeName) const
{
    auto range = valuesByTypeName.equal_range(codeTypeName);
    for (auto it = range.first; it != range.second; ++it) {
        // hasName holds for every stored value, because load skips nameless ones.
        if (it->second->hasName() && it->second->getName() == codeName)
            return it->second;
    }
    return nullptr;
}

CodeValue *CodeManager::getCodeValue(QString codeTypeName, QString codeName)
{
    const CodeValue *value = lookup(codeTypeName, codeName);
    return value ? value->clone() : nullptr;
}

bool CodeManager::isCodeValue(qlonglong codeValueId, QString codeTypeName, QString codeName)
{
    const CodeValue *value = lookup(codeTypeName, codeName);
    // False when the code is unknown, so no id matches a missing code.
    return value && value->getId() == codeValueId;
}

CodeValue *CodeManager::getCodeValueById(qlonglong id)
{
    auto it = valuesById.find(id);
    // Null when no stored value has this id.
    return it == valuesById.end() ? nullptr : it->second->clone();
}

qlonglong requiredCodeValueId(CodeManager *codeManager, const QString &codeTypeName, const QString &codeName)
{
    // A null manager is treated like a missing code and throws as well.
    const CodeValue *value = codeManager ? codeManager->lookup(codeTypeName, codeName) : nullptr;
    if (!value)
        throw PersistenceException(QObject::tr("Interner Fehler"),
                                   QObject::tr("Der Code %1 der Codeliste %2 fehlt in der Datenbank.  Bitte "
                                               "kontaktieren Sie ihren Administrator.")
                                       .arg(codeName, codeTypeName));
    return value->getId();
}
