/*
 * Implements the typed line edits. Each constructor installs a validator that the widget owns. The
 * getters read the text back into a QVariant, which is invalid for an empty or unparsable text.
 * The setters clear the field for an invalid or unconvertible QVariant. DateLineEdit also checks
 * the text when editing ends and shows a box when it is no real date.
 */
#include "InputFields.h"

#include "DatumsFormat.h"
#include "DialogSeam.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

DateLineEdit::DateLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // The pattern only bounds the digits: a day of 39 or a month of 19 still passes it, so getDate
    // and afterEditingFinished have to check again whether the text is a real date.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[0-3]?[0-9]\\.[0-1]?[0-9]\\.[0-9]{4,4}$")), this));
    connect(this, &QLineEdit::editingFinished, this, &DateLineEdit::afterEditingFinished);
}

QVariant DateLineEdit::getDate() const
{
    if (text().trimmed().isEmpty())
        return QVariant();
    // When the conversion gives an invalid QDate, the result is also "no value".
    const QDate date = wandleInDatum(text());
    return date.isValid() ? QVariant(date) : QVariant();
}

void DateLineEdit::setDate(const QVariant &date)
{
    const QDate value = date.isValid() ? date.toDate() : QDate();
    if (value.isValid())
        setText(datumZuText(value));
    else
        clear();
}

void DateLineEdit::afterEditingFinished()
{
    const QString typed = text();
    // An empty field is allowed because it means no value; only a non-empty text that is no real
    // date is refused.
    if (typed.trimmed().isEmpty() || istGueltigesDatum(typed))
        return;
    DialogSeam::critical(this, tr("Datum falsch angegeben"),
                         tr("Die Eingabe %1 ist kein gueltiges Datum.\n\nBitte geben Sie das Datum im Format "
                            "dd.mm.yyyy an.")
                             .arg(typed));
}

DoubleLineEdit::DoubleLineEdit()
{
    setValidator(new QDoubleValidator(this));
}

DoubleLineEdit::DoubleLineEdit(double minimum, double maximum, int decimals)
{
    setValidator(new QDoubleValidator(minimum, maximum, decimals, this));
}

QVariant DoubleLineEdit::getNumber() const
{
    if (text().trimmed().isEmpty())
        return QVariant();
    bool ok = false;
    const double value = text().toDouble(&ok);
    return ok ? QVariant(value) : QVariant();
}

void DoubleLineEdit::setNumber(const QVariant &number)
{
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok)
        setText(QString::number(value, 'g', 6));
    else
        clear();
}

IntLineEdit::IntLineEdit()
{
    setValidator(new QIntValidator(this));
}

IntLineEdit::IntLineEdit(int minimum, int maximum)
{
    setValidator(new QIntValidator(minimum, maximum, this));
}

QVariant IntLineEdit::getNumber() const
{
    if (text().trimmed().isEmpty())
        return QVariant();
    bool ok = false;
    // The text is trimmed and read in base 10, so " 010 " reads as 10, and a text with other
    // characters gives no value.
    const int value = text().trimmed().toInt(&ok, 10);
    return ok ? QVariant(value) : QVariant();
}

void IntLineEdit::setNumber(const QVariant &number)
{
    bool ok = false;
    // QVariant::toInt reports failure for an invalid variant, so setNumber(QVariant()) clears the
    // field.
    const int value = number.toInt(&ok);
    if (ok)
        setText(QString::number(value, 10));
    else
        clear();
}
