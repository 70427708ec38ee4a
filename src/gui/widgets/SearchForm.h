#pragma once

// The pattern of every search form above a list: the criteria live in one search model, the
// fields are bound to it through an EntityForm that writes every field on submit, and the search
// (log line, submit, the member's checks, the member's search) runs under runGuarded. A member
// declares its fields, its checks and its search; reset and the edited signal are written here.
//
//   class VereinsSucheWidget : public SearchForm {
//   public:
//       explicit VereinsSucheWidget(DatabaseContext *context)
//           : SearchForm(nullptr, context, new VereinsSucheSearchModel(),
//                        {.ort = "VereinsSucheWidget", .zuruecksetzenMeldet = true})
//       {
//           suchModell<VereinsSucheSearchModel>()->setInaktiv(false);  // criteria preset before load
//           grid->addWidget(feld(VereinsAttributeWidgetFactory::createNameEditor(true, false), Row::name), 0, 3);
//           ...
//           connect(suchenButton, &QPushButton::clicked, this, &SearchForm::suche);
//           form()->load();                                             // the fields show the criteria
//       }
//   signals:
//       void sucheErfolgreich(std::vector<Verein *> vereine);
//   protected:
//       bool pruefeEingaben() override;          // optional: false (after a shown refusal) stops the search
//       void sucheAus() override
//       {
//           auto strategien = praefixStrategien({Row::name, Row::ort});
//           emit sucheErfolgreich(VereinController().search(context, suchModell<VereinsSucheSearchModel>(), strategien));
//       }
//       void leereKriterien() override;          // optional: the reset sets again what the form always searches by
//   };

#include "EntityForm.h"

#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

class CodeValueComboBox;
class DatabaseContext;
class QAbstractListModel;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QueryConditionStrategy;

class SearchForm : public QWidget
{
    Q_OBJECT
public:
    struct Art
    {
        // The location of the form's log lines.
        QString ort;
        // The reset's log line; empty: the reset logs nothing.
        QString aufrufZuruecksetzen = QStringLiteral("Aufruf von Setze Suchfelder Zurueck");
        // The reset emits searchFieldsEdited: the list no longer shows what the fields ask for.
        bool zuruecksetzenMeldet = false;
        // The main Return key on the form searches (the number pad's Enter does not).
        bool returnSucht = false;
        // A shown error of the search is logged as well.
        bool fehlerLoggen = false;
    };

    ~SearchForm() override;

signals:
    // The user edited a field (or, where the form says so, reset them): the list may no longer match.
    void searchFieldsEdited();

public slots:
    void suche();
    void setzeSuchfelderZurueck();
    // Emits searchFieldsEdited (for edits the fields do not announce themselves, e.g. a choice).
    void afterEditOfSearchFields();

protected:
    // Takes suchModell over; it lives as long as the form.
    SearchForm(QWidget *parent, DatabaseContext *context, QAbstractListModel *suchModell, Art art);

    EntityForm *form();
    template <class Model>
    Model *suchModell() const
    {
        return static_cast<Model *>(modell.get());
    }
    // Binds a field to a criterion (form()->bind for anything else); the user's edits of the field
    // announce searchFieldsEdited, the program's changes (the reset's, a loaded value) do not.
    QLineEdit *feld(QLineEdit *editor, int kriterium);
    CodeValueComboBox *feld(CodeValueComboBox *box, int kriterium);
    QCheckBox *feld(QCheckBox *box, int kriterium);

    // The member's checks of the submitted criteria; false (after a shown refusal) stops the search.
    virtual bool pruefeEingaben();
    // The search itself; it hands the rows on by the member's own signal.
    virtual void sucheAus() = 0;
    // After a search that failed with a shown error.
    virtual void sucheFehlgeschlagen();
    // The reset's work: every criterion null; a member sets again what the form always searches by.
    virtual void leereKriterien();

    // Submits the fields and runs the member's checks: true when the search may run.
    bool uebernimmUndPruefe();
    // A new strategy that matches the text as a prefix for each of these criteria (the controller
    // deletes them).
    static std::map<int, QueryConditionStrategy *> praefixStrategien(const std::vector<int> &kriterien);
    // A line at the form's location, category "Dialog", level 7.
    void log(const QString &text);
    void keyPressEvent(QKeyEvent *event) override;

    DatabaseContext *context;

private:
    Art art;
    std::unique_ptr<QAbstractListModel> modell;
    EntityForm *formular;
};
