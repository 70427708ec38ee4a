#pragma once

#include "AttributeRows.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <map>

// Base of every entity class. One object holds one row of a table and is at the same time a
// one-column list model whose rows are the row's attributes, so that edit dialogs can bind one
// editor per attribute. Every attribute keeps a null flag apart from its value; every write emits
// dataChanged for the attribute's row and then the attribute's own change signal.
class Persistent : public QAbstractListModel
{
    Q_OBJECT
public:
    // The model rows of the attributes every entity has; each class extends this list.
    struct Row
    {
        static constexpr int id = 0;
        static constexpr int create_tist = 1;
        static constexpr int mut_tist = 2;
    };

    Persistent();
    // Reads "id", "create_tist" and "mut_tist"; a missing key or an invalid value makes the
    // attribute null.
    explicit Persistent(std::map<QString, QVariant> map);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The same for every entity class: alignment, and the attribute's value for display and edit.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Every valid row is selectable, enabled and editable.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    virtual bool hasId() const;
    virtual qlonglong getId() const;
    virtual void setIdNull();
    virtual void setId(qlonglong value);
    virtual bool hasCreate_tist() const;
    virtual QDateTime getCreate_tist() const;
    virtual void setCreate_tistNull();
    virtual void setCreate_tist(const QDateTime &value);
    virtual bool hasMut_tist() const;
    virtual QDateTime getMut_tist() const;
    virtual void setMut_tistNull();
    virtual void setMut_tist(const QDateTime &value);

    // The attribute of a row as a QVariant; an invalid QVariant for a null attribute or a row
    // the object does not have.
    virtual QVariant attributeValue(int row) const;
    virtual QString className() const;
    // One entry per attribute, keyed by its name; an invalid QVariant for a null attribute.
    virtual std::map<QString, QVariant> toMap() const;
    // A new object of the same class with the same values and null flags; the caller owns it.
    virtual Persistent *clone() const;
    // Copies id, create_tist and mut_tist only; each class adds a copyFrom of its own type.
    virtual void copyFrom(const Persistent *other);
    // Nulls the attributes the class itself declares; a class never nulls the inherited ones.
    virtual void clear();

    void notifyAttributeChanged(int row);

signals:
    void idChanged(Persistent *);
    void create_tistChanged(Persistent *);
    void mut_tistChanged(Persistent *);

protected:
    // The value under key in an attribute map when it is there and valid, else null.
    static const QVariant *mapValue(const std::map<QString, QVariant> &map, const QString &key);
    // A date from an attribute map: a QDate as it is, anything else read as text in the
    // program's date format.
    static QDate mapDate(const QVariant &value);

private:
    bool m_idNull = true;
    qlonglong m_id = 0;
    bool m_create_tistNull = true;
    QDateTime m_create_tist;
    bool m_mut_tistNull = true;
    QDateTime m_mut_tist;
};
