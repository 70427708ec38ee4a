#pragma once

// Switches the per-club data-permission checks on or off for the whole database: the global
// setting "DatenBerechtigungsModus" (code "KEINE" or "PRUEFEN"). Applies to contexts opened later.

#include <QDialog>
#include <QObject>
#include <memory>

class CodeValueComboBox;
class DatabaseContext;
class EntityForm;
class GlobaleEinstellung;
class QLabel;

class KonfigurationWidgetFactory : public QObject
{
    Q_OBJECT
public:
    static QLabel *createBerechtigungsmodusLabel();
    static CodeValueComboBox *createBerechtigungsmodusEditor(DatabaseContext *context, bool editierbar);
};

class BerechtigungsModusDialog : public QDialog
{
    Q_OBJECT
public:
    // Loads the setting; without a row it offers to create one. Several rows or a database error
    // are shown and leave the dialog unbound (istGebunden false): the caller does not show it.
    BerechtigungsModusDialog(QWidget *parent, DatabaseContext *context);
    ~BerechtigungsModusDialog() override;

    bool istGebunden() const;
    CodeValueComboBox *getEditor() const;

private slots:
    void speichernUndSchliessen();
    void abbrechen();

private:
    QWidget *erzeugeFelder();
    QWidget *erzeugeButtons();

    DatabaseContext *context;
    std::unique_ptr<GlobaleEinstellung> einstellung;
    EntityForm *form = nullptr;
    CodeValueComboBox *editor = nullptr;
};
