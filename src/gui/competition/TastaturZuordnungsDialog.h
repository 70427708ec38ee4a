#pragma once

// Binds a juror's keypad: the juror presses any digit key on their pad; the dialog shows the number
// and returns the pad's device id, which the jurors tab records in the context. Opening it is what
// starts the keypad manager listening.

#include "Converters.h"

#include <QDialog>
#include <QVariant>
#include <memory>
#include <optional>

class DatabaseContext;
class IntLineEdit;
class KeyboardManager;
class Person;
class QPushButton;

class TastaturZuordnungsDialog : public QDialog
{
    Q_OBJECT
public:
    // Runs the dialog modally and destroys it; accepted: the device id of the last key press (as
    // qlonglong), else an invalid value. person passes to the dialog.
    static QVariant ordneTastaturZu(DatabaseContext *context, QWidget *parent, KeyboardManager *keyboardManager,
                                    Person *person);

    TastaturZuordnungsDialog(DatabaseContext *context, QWidget *parent, KeyboardManager *keyboardManager,
                             Person *person);
    ~TastaturZuordnungsDialog() override;

    // The device of the last key press, when there was one.
    std::optional<qlonglong> getGeraet() const;

private slots:
    void numericKeyPressed(qlonglong device, int number);
    void schliessenUndZuordnen();
    void schliessenUndAbbrechen();

private:
    QWidget *erzeugeAnzeige();
    QWidget *erzeugeButtonLeiste();
    void log(const QString &text);

    DatabaseContext *context;
    KeyboardManager *keyboardManager;
    std::unique_ptr<Person> person;
    IntLineEdit *nummer = nullptr;
    QPushButton *bestaetigen = nullptr;
    std::optional<qlonglong> geraet;
};

// "Ja" for a jury assignment id that has a keypad in the context, else "Nein"; asked at every draw.
class TastaturZuordnungVariantConverter : public VariantConverter
{
public:
    explicit TastaturZuordnungVariantConverter(DatabaseContext *context);
    QVariant convert(const QVariant &value) override;

private:
    DatabaseContext *context;
};
