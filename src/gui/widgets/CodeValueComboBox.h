#pragma once

// The choice of one code value of a code type: its values in rising "reihenfolge", showing their
// short text, and a last entry for no value. Forms bind the property "codeValueId".

#include <QAbstractListModel>
#include <QComboBox>
#include <map>
#include <QVariant>
#include <memory>
#include <vector>

class CodeValue;
class DatabaseContext;

// The entries of the box: the offered code values, at most one entry that keeps an id the box
// does not offer, and the no-value entry, always last. Owns its code values.
class ComboBoxModel : public QAbstractListModel
{
public:
    explicit ComboBoxModel(std::vector<CodeValue *> codeValues);
    ComboBoxModel(std::vector<CodeValue *> codeValues, QString noValueText);
    ~ComboBoxModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The id of the row's code value as qlonglong; invalid for the no-value entry.
    QVariant getCodeValueId(int row) const;
    // The row offering that id, or -1 (with a line on standard error).
    int getRow(qlonglong codeValueId) const;
    // The row of the entry that keeps an id the box does not offer, made (or replaced) for that
    // id; text is what it shows.
    int keepUnofferedId(qlonglong codeValueId, const QString &text);

private:
    struct Entry
    {
        std::unique_ptr<CodeValue> codeValue; // null for the extra and the no-value entry
        QVariant id;
        QString text;
    };
    std::vector<Entry> entries;
    int extraRow = -1;
};

class CodeValueComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QVariant codeValueId READ getCodeValueId WRITE setCodeValueId STORED true)
public:
    CodeValueComboBox(DatabaseContext *context, QString codeType, QWidget *parent = nullptr);
    CodeValueComboBox(DatabaseContext *context, QString codeType, QString noValueText, QWidget *parent = nullptr);
    ~CodeValueComboBox() override;

    // The current entry's id as qlonglong; invalid for the no-value entry or none.
    QVariant getCodeValueId() const;
    // An invalid value leaves no entry current. An id the box does not offer is kept in an extra
    // entry (showing the code's short text when the code type knows it), so that a form that is
    // saved untouched writes it back unchanged.
    void setCodeValueId(const QVariant &codeValueId);

private:
    void build(DatabaseContext *context, const QString &codeType, const QString &noValueText);

    ComboBoxModel *entries = nullptr;
    // Short texts of the type's codes that are not offered (no or a hidden "reihenfolge").
    std::map<qlonglong, QString> unofferedTexts;
};
