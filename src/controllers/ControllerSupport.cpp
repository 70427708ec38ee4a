/*
 * Builds, runs and logs the SQL of each table described by a TableSpec, whose column list fixes
 * both the order of fields in a result row and the order of assignments in a save. Reads go from
 * searchConditions or findConditions through buildSelect to loadRow, with FieldReader sparing
 * repeated conversions. Writes go through StatementText, which keeps the sent and the logged text
 * side by side. ColumnWriter puts a masked column's real value only into the sent text and holds
 * binary values back until the rest is written. runWrite logs each INSERT or UPDATE with its row
 * count, or with the server's message when it fails.
 */
#include "ControllerSupport.h"

#include "KeyCondition.h"
#include "PersistenceException.h"
#include "QueryConditionStrategy.h"
#include "SQLToQtConverter.h"
#include "SQLText.h"
#include "StatementRunner.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace controllers {

namespace {

// The query types under which statements are logged.
const QString kSelect = QStringLiteral("SELECT");
const QString kInsert = QStringLiteral("INSERT");
const QString kUpdate = QStringLiteral("UPDATE");
const QString kDelete = QStringLiteral("DELETE");

// TableSpec keeps table, alias and column names as plain char strings; they are read as Latin-1
// wherever they meet a QString.
QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}

// Used when the caller gave no strategy for a criterion. Every kind but String gets the operator;
// NoneUnlessGiven, and a kind outside the switch, get a TrueQueryConditionStrategy. The new object
// belongs to the strategies map, whose entries searchConditions deletes.
QueryConditionStrategy *defaultStrategy(StrategyKind kind, const QString &op)
{
    switch (kind) {
    case StrategyKind::LongLong:
        return new LongQueryConditionStrategy(op);
    case StrategyKind::Int:
        return new IntQueryConditionStrategy(op);
    case StrategyKind::Bool:
        return new BoolQueryConditionStrategy(op);
    case StrategyKind::String:
        return new StringQueryConditionStrategy();
    case StrategyKind::Date:
        return new DateQueryConditionStrategy(op);
    case StrategyKind::DateTime:
        return new DateTimeQueryConditionStrategy(op);
    case StrategyKind::NoneUnlessGiven:
        break;
    }
    return new TrueQueryConditionStrategy();
}

// The literal of a value of a column's type, appended to out; NULL for an invalid value.
void appendLiteral(QString &out, ColumnType type, const QVariant &value)
{
    if (!value.isValid()) {
        out.append(QLatin1StringView("NULL"));
        return;
    }
    // A ByteArray value appends nothing here. findConditions and inCondition skip binary columns,
    // and saves write bytes through ColumnWriter instead.
    switch (type) {
    case ColumnType::LongLong:
        return appendSqlLiteral(out, value.toLongLong());
    case ColumnType::Int:
        return appendSqlLiteral(out, value.toInt());
    case ColumnType::Double:
        return appendSqlLiteral(out, value.toDouble());
    case ColumnType::Bool:
        return appendSqlLiteral(out, value.toBool());
    case ColumnType::String:
        return appendSqlLiteral(out, value.toString());
    case ColumnType::DateTime:
        return appendSqlLiteral(out, value.toDateTime());
    case ColumnType::Date:
        return appendSqlLiteral(out, value.toDate());
    case ColumnType::ByteArray:
        break;
    }
}

QString literal(ColumnType type, const QVariant &value)
{
    QString text;
    appendLiteral(text, type, value);
    return text;
}

// A failed INSERT or UPDATE: logged with 0 rows and the server's message, then the database error.
[[noreturn]] void failStatement(StatementContext *ctx, const TableSpec &table, const QString &queryType,
                                const QString &logged, const mysqlpp::Exception &e)
{
    QString message = QString::fromUtf8(e.what());
    ctx->logStatement(table.locationName, 0, queryType, QStringLiteral("Database error: ") + message, logged,
                      table.tableName, table.intoQueryLog);
    // The log entry is written before the throw, so the failed statement is in the log whatever
    // the caller does with the error.
    throw ::databaseError(message);
}

// Runs an INSERT or UPDATE and logs it with the rows it wrote (a failure as failStatement does).
mysqlpp::SimpleResult runWrite(StatementContext *ctx, const TableSpec &table, const QString &queryType,
                               const QString &logged, const std::string &statement)
{
    mysqlpp::SimpleResult result;
    try {
        // Only a mysqlpp::Exception is logged and turned into a database error; any other
        // exception leaves without a log entry.
        result = executeStatement(*ctx->getConnection(), statement);
    } catch (const mysqlpp::Exception &e) {
        failStatement(ctx, table, queryType, logged, e);
    }
    ctx->logStatement(table.locationName, int(result.rows()), queryType, QString(), logged, table.tableName,
                      table.intoQueryLog);
    return result;
}

// An UPDATE by id that matched no row.
[[noreturn]] void throwRowGone(const TableSpec &table, qlonglong id)
{
    // Raised by saveRow and updateColumns when their UPDATE reports no row written; the text names
    // the table and the id.
    throw PersistenceException(
        QObject::tr("Datensatz nicht mehr vorhanden"),
        QObject::tr("Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.")
            .arg(latin1(table.table))
            .arg(id));
}

// The log text of a condition: one on a masked column shows "password replaced" for its value,
// as an assignment does; the statement itself keeps the value.
QString loggedCondition(const TableSpec &table, const QString &condition)
{
    for (const ColumnSpec &column : table.columns) {
        if (!column.masked)
            continue;
        const QString qualified = latin1(table.alias) + QLatin1Char('.') + latin1(column.name) + QLatin1Char(' ');
        // The trailing blank keeps a column whose name merely begins with the masked one from
        // matching. Only the first masked column that matches is considered.
        if (!condition.startsWith(qualified))
            continue;
        if (condition.endsWith(QLatin1String(" IS NULL")))
            return condition;
        // The value starts at the first double quote, or after the last blank when there is none.
        // Example: with alias b and masked column pin, b.pin = 1234 is logged as b.pin = "password
        // replaced". b.pin IS NULL stays as it is, since it shows no value.
        const qsizetype literal = condition.indexOf(QLatin1Char('"'));
        const qsizetype start = literal >= 0 ? literal : condition.lastIndexOf(QLatin1Char(' ')) + 1;
        return condition.left(start) + QStringLiteral("\"password replaced\"");
    }
    return condition;
}

mysqlpp::StoreQueryResult store(StatementContext *ctx, const TableSpec &table, mysqlpp::Query &query,
                                const QString &queryType, const QString &logText)
{
    // Runs a statement that returns rows and logs it under the table's location and name.
    return storeLogged(ctx, query, logText,
                       {table.locationName, queryType, table.tableName, table.intoQueryLog});
}

} // namespace

std::vector<QString> searchConditions(Strategies &strategies, const std::vector<SearchColumn> &criteria,
                                      const std::function<QVariant(int)> &attributeValue)
{
    // The map is spent on every path, also when a strategy or a value throws: each strategy is
    // deleted, and no entry may point to a deleted one.
    struct Spend
    {
        Strategies &strategies;
        ~Spend()
        {
            for (auto &entry : strategies) {
                delete entry.second;
                entry.second = nullptr;
            }
        }
    } spend{strategies};
    std::vector<QString> conditions;
    for (const SearchColumn &c : criteria) {
        // A reference into the map, so a default strategy made here is stored in the entry and
        // Spend deletes it too, also when appendCondition or attributeValue throws. Two criteria
        // on one index share the strategy the first one found or made.
        QueryConditionStrategy *&strategy = strategies[c.index];
        if (!strategy)
            strategy = defaultStrategy(c.kind, latin1(c.op));
        // The strategy decides what, if anything, the value adds to conditions.
        strategy->appendCondition(conditions, latin1(c.column), attributeValue(c.index));
    }
    return conditions;
}

void loadRow(const TableSpec &table, const mysqlpp::Row &row, Persistent *object)
{
    // Field i of the row fills the attribute of column i, so the row must list the columns in
    // TableSpec order, as buildSelect writes them.
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        object->loadAttribute(table.columns[i].row, readField(table.columns[i].type, row.at(i)));
}

void loadRow(const TableSpec &table, const mysqlpp::Row &row, Persistent *object, FieldReader &reader)
{
    // The reader keeps one slot per column index, so it must have been built with at least the
    // table's column count.
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        object->loadAttribute(table.columns[i].row, reader.read(i, table.columns[i].type, row.at(i)));
}

FieldReader::FieldReader(std::size_t columns)
    : last(columns)
{
}

const QVariant &FieldReader::read(std::size_t column, ColumnType type, const mysqlpp::String &field)
{
    // The shared null is static and returned by reference. A null field leaves the column's kept
    // field untouched, so a null between two equal texts does not end the reuse.
    static const QVariant null;
    if (field.is_null())
        return null;
    Last &previous = last[column];
    // Numbers convert faster than they compare; pictures are not worth keeping.
    const bool keep = type == ColumnType::String || type == ColumnType::DateTime || type == ColumnType::Date;
    const std::size_t length = field.length();
    // Reuse needs the same length and the same bytes as the previous field of this column.
    // Example: a category text repeated in 500 consecutive rows is converted once and handed out
    // 499 more times.
    if (keep && previous.kept && previous.field.length() == length
        && std::memcmp(previous.field.data(), field.data(), length) == 0)
        return previous.value;
    // The returned reference points into last, so it holds this value only until the next read of
    // the same column.
    previous.value = readField(type, field);
    previous.kept = keep;
    if (keep)
        previous.field = field;
    return previous.value;
}

QVariant readField(ColumnType type, const mysqlpp::String &field)
{
    // A null field becomes an invalid QVariant, which appendLiteral writes back as NULL.
    if (field.is_null())
        return QVariant();
    switch (type) {
    case ColumnType::LongLong:
        return QVariant(SQLToQtConverter::toLongLong(field.data()));
    case ColumnType::Int:
        return QVariant(SQLToQtConverter::toInt(field.data()));
    case ColumnType::Double:
        return QVariant(SQLToQtConverter::toDouble(field.data()));
    case ColumnType::Bool:
        return QVariant(SQLToQtConverter::toBool(field.data()));
    case ColumnType::String:
        // With the field's length: a text may hold a zero character.
        return QVariant(QString::fromUtf8(field.data(), qsizetype(field.length())));
    case ColumnType::DateTime:
        return QVariant(SQLToQtConverter::toQDateTime(field.data()));
    case ColumnType::Date:
        return QVariant(SQLToQtConverter::toQDate(field.data()));
    case ColumnType::ByteArray:
        // The length is passed because binary data may hold zero bytes.
        return QVariant(SQLToQtConverter::toQByteArray(field.data(), int(field.length())));
    }
    return QVariant();
}

std::vector<QString> findConditions(const TableSpec &table, const std::map<QString, QVariant> &attrs)
{
    std::vector<QString> conditions;
    // Attributes come in the map's name order. A name that no column carries adds nothing, and
    // neither does a binary column. Example: with alias w, id 5 and an invalid name give w.id = 5
    // and w.name IS NULL.
    for (const auto &[name, value] : attrs) {
        for (const ColumnSpec &column : table.columns) {
            if (name != latin1(column.name) || column.type == ColumnType::ByteArray)
                continue;
            QString qualified = latin1(table.alias) + QLatin1Char('.') + name;
            if (!value.isValid())
                conditions.push_back(qualified + QStringLiteral(" IS NULL"));
            else if (column.type == ColumnType::String)
                // Exact: neither the collation's case folding nor trailing blanks make two names equal.
                conditions.push_back(qualified + QStringLiteral(" = BINARY ") + literal(column.type, value));
            else
                conditions.push_back(qualified + QStringLiteral(" = ") + literal(column.type, value));
            // Only the first column with the name is matched.
            break;
        }
    }
    return conditions;
}

QString inCondition(const TableSpec &table, const QString &column, const std::vector<QVariant> &values)
{
    for (const ColumnSpec &spec : table.columns) {
        if (column != latin1(spec.name))
            continue;
        // An empty string stands for no condition. It is returned for a name no column carries,
        // for a binary or masked column, and for an empty value list, where IN () would otherwise
        // be written.
        if (spec.type == ColumnType::ByteArray || spec.masked || values.empty())
            return QString();
        QString condition = latin1(table.alias) + QLatin1Char('.') + column + QStringLiteral(" IN (");
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                condition += QStringLiteral(", ");
            // Each element of a text column compares binary, as in findConditions; an invalid
            // value is written as NULL.
            if (spec.type == ColumnType::String)
                condition += QStringLiteral("BINARY ");
            appendLiteral(condition, spec.type, values[i]);
        }
        return condition + QLatin1Char(')');
    }
    return QString();
}

// -1 when no column has the name; the comparison is exact.
int columnIndex(const TableSpec &table, QStringView name)
{
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (name == QLatin1StringView(table.columns[i].name))
            return int(i);
    return -1;
}

std::vector<bool> wantedColumns(const TableSpec &table, bool onlyListedColumns, const std::set<QString> &columns)
{
    std::vector<bool> wanted;
    wanted.reserve(table.columns.size());
    // A column is wanted when its presence in the list matches the mode. Example: for columns id,
    // name, daten and the list {daten}, listed-only mode gives false, false, true and the other
    // mode gives true, true, false.
    for (const ColumnSpec &column : table.columns)
        wanted.push_back(columns.count(latin1(column.name)) == (onlyListedColumns ? 1u : 0u));
    return wanted;
}

void addPermissionColumns(const TableSpec &table, std::vector<bool> &wanted)
{
    // wanted must hold one entry per column. The table's permission columns are read whatever the
    // list said.
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (table.permissionColumns.count(latin1(table.columns[i].name)))
            wanted[i] = true;
}

namespace {

// "SELECT <columns> FROM <table> <alias> WHERE ..." into the query, and its log text.
void buildSelect(const TableSpec &table, const std::vector<bool> &wanted, const std::vector<QString> &conditions,
                 mysqlpp::Query &query, QString &logText)
{
    appendSql(query, logText, QStringLiteral("SELECT "));
    QString columnList;
    // When every column is wanted, the prepared allColumns is used. Otherwise an unwanted column
    // becomes NULL in its place, so field i of a row still belongs to column i for loadRow.
    if (wanted.size() == table.columns.size() && std::find(wanted.begin(), wanted.end(), false) == wanted.end()) {
        columnList = table.allColumns;
    } else {
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            if (i > 0)
                columnList += QStringLiteral(", ");
            columnList += wanted[i] ? latin1(table.alias) + QLatin1Char('.') + latin1(table.columns[i].name)
                                    : QStringLiteral("NULL");
        }
    }
    // The column list goes to the query only; the log shows * for it.
    writeUtf8(query, columnList + QLatin1Char(' '));
    appendEscaped(logText, QStringLiteral("* "));
    appendSql(query, logText, QStringLiteral("FROM ") + latin1(table.table) + QLatin1Char(' ') + latin1(table.alias));
    bool first = true;
    for (const QString &condition : conditions) {
        appendSql(query, logText, first ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "));
        // The query gets the condition as it is, and the log gets the masked form from
        // loggedCondition.
        appendSqlMasked(query, condition, logText, loggedCondition(table, condition));
        first = false;
    }
}

} // namespace

mysqlpp::StoreQueryResult select(StatementContext *ctx, const TableSpec &table, const std::vector<bool> &wanted,
                                 const std::vector<QString> &conditions)
{
    mysqlpp::Query query = ctx->getConnection()->query();
    QString logText;
    buildSelect(table, wanted, conditions, query, logText);
    // The whole result is stored and returned; visit below hands the rows to a callback instead.
    return store(ctx, table, query, kSelect, logText);
}

qlonglong visit(StatementContext *ctx, const TableSpec &table, const std::vector<bool> &wanted,
                const std::vector<QString> &conditions, const RawRowVisitor &each)
{
    mysqlpp::Query query = ctx->getConnection()->query();
    QString logText;
    buildSelect(table, wanted, conditions, query, logText);
    return visitLogged(ctx, query, logText, {table.locationName, kSelect, table.tableName, table.intoQueryLog}, each);
}

void removeById(StatementContext *ctx, const TableSpec &table, qlonglong id)
{
    mysqlpp::Query query = ctx->getConnection()->query();
    QString logText;
    appendSql(query, logText, QStringLiteral("DELETE FROM ") + latin1(table.table) + QStringLiteral(" WHERE id = "));
    appendSql(query, logText, toSqlLiteral(id));
    // Run through store and logged as DELETE. No row count is checked, so a missing id is no error
    // here.
    store(ctx, table, query, kDelete, logText);
}

namespace {

// Writes each column of a save into the statement from the object's attribute, in the type the
// object keeps it in: no QVariant and no callback between the attribute and its literal. Binary
// data waits until the statement around it is written (finished), so what it will take is known
// before a byte of it is copied.
class ColumnWriter final : public AttributeReader
{
public:
    // Writes into the text it is given by reference; each write call sets the column being
    // written.
    ColumnWriter(StatementContext *ctx, StatementText &text) : ctx(ctx), text(text) {}

    void write(const Persistent &object, const ColumnSpec &spec)
    {
        column = &spec;
        // The object answers through one of the overrides below, which write the literal for
        // column.
        object.readAttribute(spec.row, *this);
    }

    void null() override { text.add(QLatin1StringView("NULL")); }
    void value(qlonglong value) override { put(value); }
    void value(int value) override { put(value); }
    void value(double value) override { put(value); }
    void value(bool value) override { put(value); }
    void value(const QString &value) override { put(value); }
    void value(QDate value) override { put(value); }
    void value(const QDateTime &value) override { put(value); }
    void value(const QByteArray &value) override
    {
        text.addLoggedOnly(QLatin1StringView("<some binary data>"));
        // The log gets its placeholder now. The sent text gets the bytes in finished, at the
        // position recorded here.
        held.push_back({text.sentText().size(), value});
    }

    // The statement as it is sent: check sees each binary value first, then its bytes go in at their
    // place, escaped by the client library for the connection (the last first, so the earlier
    // places stay where they are).
    const std::string &finished(const BinaryCheck &check = {})
    {
        if (check)
            for (const Held &binary : held)
                check(binary.bytes, qint64(text.sentText().size()) + 2);
        // Works back from the last held value: with places 40 and 80, inserting at 80 first leaves
        // 40 where it is, while inserting at 40 first would move the later place.
        for (auto binary = held.rbegin(); binary != held.rend(); ++binary) {
            mysqlpp::Query escaped = ctx->getConnection()->query();
            escaped << '"' << mysqlpp::escape << mysqlpp::SQLTypeAdapter(toStdString(binary->bytes), false) << '"';
            requireWholeText(escaped);
            text.insertSentBytes(binary->at, escaped.str());
        }
        // Cleared so that a second call inserts nothing again.
        held.clear();
        return text.sentText();
    }

private:
    template <class T>
    void put(const T &value)
    {
        // The literal of a masked column is sent, but the log shows password replaced.
        if (column->masked) {
            text.addLiteralSentOnly(value);
            text.addLoggedOnly(QLatin1StringView("\"password replaced\""));
        } else {
            text.addLiteral(value);
        }
    }

    struct Held
    {
        std::size_t at; // in the sent text
        QByteArray bytes;
    };

    StatementContext *ctx;
    StatementText &text;
    const ColumnSpec *column = nullptr;
    std::vector<Held> held;
};

} // namespace

void saveRow(StatementContext *ctx, const TableSpec &table, Persistent *object, const BinaryCheck &check)
{
    // A key of kind 0 means the object has no row yet and is inserted; any other kind is updated
    // by the key's value.
    KeyCondition key = getKeyCondition(object);
    // Timestamps are set before the columns are written, so this statement carries them.
    setTimestamps(object);
    const bool insert = key.getKind() == 0;
    const QString &queryType = insert ? kInsert : kUpdate;
    StatementText text;
    text.add(insert ? QLatin1StringView("INSERT INTO ") : QLatin1StringView("UPDATE "));
    text.add(QLatin1StringView(table.table));
    text.add(QLatin1StringView(" set "));
    ColumnWriter writer(ctx, text);
    // Column 0 is never written. Assignments start at column 1, and an UPDATE names its row with
    // WHERE id.
    for (std::size_t i = 1; i < table.columns.size(); ++i) {
        text.addAssignment(QLatin1StringView(table.columns[i].name), i == 1);
        writer.write(*object, table.columns[i]);
    }
    const qlonglong id = key.getValue();
    if (!insert) {
        text.add(QLatin1StringView(" WHERE id = "));
        text.addLiteral(id);
    }
    // check runs here, before any binary value is escaped or copied into the statement, so a
    // refusal costs no copy.
    const std::string &statement = writer.finished(check);
    const mysqlpp::SimpleResult result = runWrite(ctx, table, queryType, text.asLogged(), statement);
    if (!insert && result.rows() == 0)
        throwRowGone(table, id);
    afterInsertOrUpdate(object, key, result);
}

namespace {

// Whether an attribute is null, read through the write path without a value's copy.
class NullProbe final : public AttributeReader
{
public:
    // Records only whether the attribute is null; each value is ignored, so nothing is copied.
    bool isNull = false;
    void null() override { isNull = true; }
    void value(qlonglong) override {}
    void value(int) override {}
    void value(double) override {}
    void value(bool) override {}
    void value(const QString &) override {}
    void value(QDate) override {}
    void value(const QDateTime &) override {}
    void value(const QByteArray &) override {}
};

} // namespace

void insertRows(StatementContext *ctx, const TableSpec &table, const std::vector<Persistent *> &objects,
                qlonglong idStep)
{
    if (objects.empty())
        return;
    for (Persistent *object : objects)
        setTimestamps(object);
    // A column null in every row is left to its default, NULL: the statement names the others.
    std::vector<std::size_t> named;
    // A column is named once any row has a value in it, and the inner loop stops at that row. Each
    // row then writes a value for every named column, NULL included.
    for (std::size_t i = 1; i < table.columns.size(); ++i) {
        for (Persistent *object : objects) {
            NullProbe probe;
            object->readAttribute(table.columns[i].row, probe);
            if (!probe.isNull) {
                named.push_back(i);
                break;
            }
        }
    }
    StatementText text;
    text.add(QLatin1StringView("INSERT INTO "));
    text.add(QLatin1StringView(table.table));
    text.add(QLatin1StringView(" ("));
    for (std::size_t n = 0; n < named.size(); ++n) {
        if (n > 0)
            text.add(QLatin1StringView(", "));
        text.add(QLatin1StringView(table.columns[named[n]].name));
    }
    text.add(QLatin1StringView(") VALUES "));
    ColumnWriter writer(ctx, text);
    for (std::size_t k = 0; k < objects.size(); ++k) {
        text.add(k == 0 ? QLatin1StringView("(") : QLatin1StringView(", ("));
        for (std::size_t n = 0; n < named.size(); ++n) {
            if (n > 0)
                text.add(QLatin1StringView(", "));
            writer.write(*objects[k], table.columns[named[n]]);
        }
        text.add(QLatin1StringView(")"));
    }
    const mysqlpp::SimpleResult result = runWrite(ctx, table, kInsert, text.asLogged(), writer.finished());
    // One row per object is expected. Any other count is an internal error, raised before any id
    // is set.
    if (result.rows() != objects.size())
        throw PersistenceException(QObject::tr("Interner Fehler"),
                                   QObject::tr("Beim Einfuegen in die Tabelle %1 wurden %2 statt %3 Zeilen geschrieben.")
                                       .arg(latin1(table.table))
                                       .arg(qulonglong(result.rows()))
                                       .arg(qulonglong(objects.size())));
    // Ids are counted from the first inserted id by the caller's step. Example: first id 100, step
    // 2 and three objects give 100, 102, 104.
    const qlonglong first = qlonglong(result.insert_id());
    for (std::size_t k = 0; k < objects.size(); ++k)
        objects[k]->setId(first + qlonglong(k) * idStep);
}

void updateColumns(StatementContext *ctx, const TableSpec &table, Persistent *object, const std::set<QString> &columns)
{
    const qlonglong id = object->getId();
    setTimestamps(object);
    StatementText text;
    text.add(QLatin1StringView("UPDATE "));
    text.add(QLatin1StringView(table.table));
    text.add(QLatin1StringView(" set "));
    ColumnWriter writer(ctx, text);
    bool first = true;
    for (std::size_t i = 1; i < table.columns.size(); ++i) {
        const ColumnSpec &column = table.columns[i];
        // Only listed columns are written, plus mut_tist whenever the table has it. Assignments
        // follow the table's order, not the list's.
        if (column.name != std::string_view("mut_tist") && !columns.count(latin1(column.name)))
            continue;
        text.addAssignment(QLatin1StringView(column.name), first);
        writer.write(*object, column);
        first = false;
    }
    text.add(QLatin1StringView(" WHERE id = "));
    text.addLiteral(id);
    // No row written means the row is gone, and it is reported as such.
    if (runWrite(ctx, table, kUpdate, text.asLogged(), writer.finished()).rows() == 0)
        throwRowGone(table, id);
}

void refuseNull(const TableSpec &table, const Persistent *object)
{
    // A null object is refused with a message naming the table's location.
    if (!object)
        throw PersistenceException(QObject::tr("Interner Fehler"),
                                   QObject::tr("Dem %1 wurde statt eines zu loeschenden Objekts ein leerer Zeiger "
                                               "uebergeben.  Bitte kontaktieren Sie ihren Administrator.")
                                       .arg(latin1(table.location)));
}

void throwReadRefused(const TableSpec &table)
{
    // Both refusals name the table's permission type and are raised as NoSuchPrivilegeException.
    throw NoSuchPrivilegeException(
        QObject::tr("Fehlende Berechtigungen"),
        QObject::tr("Objekte vom Typ %1 konnten wegen fehlender Berechtigungen nicht gelesen werden.")
            .arg(latin1(table.permissionType)));
}

void throwWriteRefused(const TableSpec &table)
{
    throw NoSuchPrivilegeException(QObject::tr("Keine Berechtigung."),
                                   QObject::tr("Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die "
                                               "Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.")
                                       .arg(latin1(table.permissionType)));
}

} // namespace controllers

QString TableSpec::columnList(const char *alias, const std::vector<ColumnSpec> &columns)
{
    // Each column is qualified by the alias, and the columns are joined by commas. Example: alias
    // b with columns id and name gives b.id, b.name.
    QString list;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            list += QStringLiteral(", ");
        list += QString::fromLatin1(alias) + QLatin1Char('.') + QString::fromLatin1(columns[i].name);
    }
    return list;
}
