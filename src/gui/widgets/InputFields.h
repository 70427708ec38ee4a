#pragma once

// Typed line edits. Each keeps its value only as its text and exchanges it as a QVariant, an
// invalid one standing for no value; forms bind them through the property that is not the user
// property ("date", "number"), so an empty field gives the model a null attribute and back.

#include <QLineEdit>
#include <QVariant>

class DateLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant date READ getDate WRITE setDate STORED true)
public:
    explicit DateLineEdit(QWidget *parent = nullptr);
    // The text read as "d.M.yyyy"; invalid for an empty text or one that is no real date.
    QVariant getDate() const;
    void setDate(const QVariant &date);

private slots:
    // A text that is no real date is shown in a box; the field keeps it.
    void afterEditingFinished();
};

class DoubleLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant number READ getNumber WRITE setNumber STORED true)
public:
    DoubleLineEdit();
    DoubleLineEdit(double minimum, double maximum, int decimals);
    QVariant getNumber() const;
    // Written in the general format with six significant digits (1e+06 for a million).
    void setNumber(const QVariant &number);
};

class IntLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant number READ getNumber WRITE setNumber STORED true)
public:
    IntLineEdit();
    IntLineEdit(int minimum, int maximum);
    QVariant getNumber() const;
    void setNumber(const QVariant &number);
};
