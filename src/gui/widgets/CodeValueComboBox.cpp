/*
 * Offers the code values of one code type in a combo box, ordered by their "reihenfolge", with a
 * trailing entry for no value. build splits the type's codes into offered ones, which go into a
 * ComboBoxModel that owns them, and the rest, of which only the short texts are kept.
 * setCodeValueId looks an id up among the offered rows and, failing that, has the model make one
 * extra row for it just above the no-value entry, so a stored id can be shown and read back.
 */
#include "CodeValueComboBox.h"

#include "AttributeRows.h"
#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"

#include <iostream>
#include <map>

namespace {

// A code without short text shows as an empty entry.
QString kurzTextOf(const CodeValue &codeValue)
{
    return codeValue.hasKurzText() ? codeValue.getKurzText() : QString();
}

} // namespace

ComboBoxModel::ComboBoxModel(std::vector<CodeValue *> codeValues)
    : ComboBoxModel(std::move(codeValues), QString())
{
}

// The model takes ownership of every code value passed in; the no-value entry, pushed last, has an
// invalid id and a null code value, and a null noValueText gives it an empty text.
ComboBoxModel::ComboBoxModel(std::vector<CodeValue *> codeValues, QString noValueText)
{
    for (CodeValue *codeValue : codeValues) {
        Entry entry;
        entry.id = codeValue->getId();
        entry.text = kurzTextOf(*codeValue);
        entry.codeValue.reset(codeValue);
        entries.push_back(std::move(entry));
    }
    Entry noValue;
    noValue.text = noValueText.isNull() ? QStringLiteral("") : noValueText;
    entries.push_back(std::move(noValue));
}

ComboBoxModel::~ComboBoxModel() = default;

int ComboBoxModel::rowCount(const QModelIndex &) const
{
    return int(entries.size());
}

QVariant ComboBoxModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    return attributeRowData(index, role, [this](int row) { return QVariant(entries[size_t(row)].text); });
}

QVariant ComboBoxModel::getCodeValueId(int row) const
{
    return entries.at(size_t(row)).id;
}

int ComboBoxModel::getRow(qlonglong codeValueId) const
{
    // Entries with an invalid id, such as the no-value entry, never match, so an id is found only
    // among offered rows and the extra row.
    for (size_t row = 0; row < entries.size(); ++row)
        if (entries[row].id.isValid() && entries[row].id.toLongLong() == codeValueId)
            return int(row);
    std::cerr << "Code value id " << codeValueId << " not known by this combo box." << std::endl;
    return -1;
}

int ComboBoxModel::keepUnofferedId(qlonglong codeValueId, const QString &text)
{
    if (extraRow < 0) {
        // Example: three offered codes plus the no-value entry give rowCount 4, so the extra row
        // goes in at 3 and the no-value entry moves to 4, staying last. Later calls reuse row 3
        // and only change its id and text.
        extraRow = rowCount() - 1;
        beginInsertRows(QModelIndex(), extraRow, extraRow);
        entries.insert(entries.begin() + extraRow, Entry());
        endInsertRows();
    }
    Entry &extra = entries[size_t(extraRow)];
    extra.id = codeValueId;
    extra.text = text;
    emit dataChanged(index(extraRow), index(extraRow));
    return extraRow;
}

CodeValueComboBox::CodeValueComboBox(DatabaseContext *context, QString codeType, QWidget *parent)
    : QComboBox(parent)
{
    build(context, codeType, QString());
}

CodeValueComboBox::CodeValueComboBox(DatabaseContext *context, QString codeType, QString noValueText,
                                     QWidget *parent)
    : QComboBox(parent)
{
    build(context, codeType, noValueText.isNull() ? QStringLiteral("") : noValueText);
}

// The model is the box's child and goes with it.
CodeValueComboBox::~CodeValueComboBox() = default;

void CodeValueComboBox::build(DatabaseContext *context, const QString &codeType, const QString &noValueText)
{
    // Offered: one value per "reihenfolge", the later one of the code manager's order winning.
    std::map<int, CodeValue *> offered;
    std::vector<std::unique_ptr<CodeValue>> notOffered;
    // The box takes ownership of every code value returned: offered ones pass to the model, the
    // rest sit in notOffered and are destroyed when build returns, after their texts are copied.
    for (CodeValue *codeValue : context->getCodeManager()->getCodeValues(codeType)) {
        if (!codeValue->hasReihenfolge()) {
            notOffered.emplace_back(codeValue);
            continue;
        }
        // A code displaced here still keeps its short text through unofferedTexts, so an id stored
        // for it shows that text in the extra row.
        CodeValue *&place = offered[codeValue->getReihenfolge()];
        if (place)
            notOffered.emplace_back(place);
        place = codeValue;
    }
    for (const auto &codeValue : notOffered)
        unofferedTexts[codeValue->getId()] = kurzTextOf(*codeValue);
    std::vector<CodeValue *> entries;
    for (const auto &[reihenfolge, codeValue] : offered)
        entries.push_back(codeValue);
    this->entries = noValueText.isNull() ? new ComboBoxModel(entries) : new ComboBoxModel(entries, noValueText);
    this->entries->setParent(this);
    setModel(this->entries);
}

QVariant CodeValueComboBox::getCodeValueId() const
{
    const int row = currentIndex();
    return row < 0 ? QVariant() : entries->getCodeValueId(row);
}

void CodeValueComboBox::setCodeValueId(const QVariant &codeValueId)
{
    // An invalid variant clears the selection; it does not select the no-value entry.
    if (!codeValueId.isValid()) {
        setCurrentIndex(-1);
        return;
    }
    const qlonglong id = codeValueId.toLongLong();
    int row = entries->getRow(id);
    if (row < 0) {
        const auto known = unofferedTexts.find(id);
        // An id the type does not know at all shows as an empty extra row, yet getCodeValueId
        // still returns it.
        row = entries->keepUnofferedId(id, known == unofferedTexts.end() ? QString() : known->second);
    }
    setCurrentIndex(row);
}
