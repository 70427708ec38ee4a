#pragma once

// The context's cache of every code value, looked up by (code type name, code name) or by id.
// Every answer of the get... members is a new copy that belongs to the caller.

#include <QString>
#include <map>
#include <vector>

class CodeValue;
class DatabaseContext;

class CodeManager
{
public:
    CodeManager();
    ~CodeManager();
    CodeManager(const CodeManager &) = delete;
    CodeManager &operator=(const CodeManager &) = delete;

    void load(DatabaseContext *context);
    std::vector<CodeValue *> getCodeValues(QString codeTypeName);
    // Null when the type holds no code of that name (exact, case-sensitive).
    CodeValue *getCodeValue(QString codeTypeName, QString codeName);
    bool isCodeValue(qlonglong codeValueId, QString codeTypeName, QString codeName);
    // The cached value itself, no copy: valid until the manager loads again or ends. Null when
    // the type holds no code of that name.
    const CodeValue *lookup(const QString &codeTypeName, const QString &codeName) const;
    CodeValue *getCodeValueById(qlonglong id);

private:
    // Owns the values; values of one type keep their load order.
    std::multimap<QString, CodeValue *> valuesByTypeName;
    std::map<qlonglong, CodeValue *> valuesById;
};

// The id of a code the program cannot work without; throws PersistenceException naming the
// code type and code when the database lacks it.
qlonglong requiredCodeValueId(CodeManager *codeManager, const QString &codeTypeName, const QString &codeName);
