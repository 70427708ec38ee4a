#pragma once

// Display converters of list cells: what a column shows for a stored value. The table model that
// receives a converter with a column descriptor owns it and destroys it through this base.

#include <QString>
#include <QVariant>
#include <map>
#include <memory>

class CodeValue;
class DatabaseContext;

class VariantConverter
{
public:
    virtual ~VariantConverter() = default;
    virtual QVariant convert(const QVariant &value) = 0;
};

// true "Ja", anything else (null included) "Nein".
class BoolConverter : public VariantConverter
{
public:
    QVariant convert(const QVariant &value) override;
};

// "Ja" for any value at all, "Nein" only for a null one: whether a value is there.
class JaNeinVariantConverter : public VariantConverter
{
public:
    QVariant convert(const QVariant &value) override;
};

// A time stamp as "dd.MM.yyyy hh:mm:ss"; an empty text for anything else.
class TimeStampConverter : public VariantConverter
{
public:
    QVariant convert(const QVariant &value) override;
};

// A code value id as the code's short text; an empty cell for a null value, an id of another code
// type, an unknown id or a code without short text. A snapshot of the codes when made.
class CodeValueKurzTextVariantConverter : public VariantConverter
{
public:
    CodeValueKurzTextVariantConverter(DatabaseContext *context, QString codeType);
    ~CodeValueKurzTextVariantConverter() override;
    QVariant convert(const QVariant &value) override;

private:
    std::map<qlonglong, std::unique_ptr<CodeValue>> codeValues;
};

// A round kind (code type "DurchgangsArt") as the short round name ("1", "2 (unteres Drittel)", ...).
class DurchgangsNameVariantConverter : public VariantConverter
{
public:
    explicit DurchgangsNameVariantConverter(DatabaseContext *context);
    QVariant convert(const QVariant &value) override;

private:
    std::map<qlonglong, QString> namen;
};
