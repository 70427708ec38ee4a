/*
 * Builds the club form from the attribute widget factory and binds each editor to a club attribute
 * through an EntityForm. load fills the editors from the club, and submit writes them back into
 * it. The superior club is not bound: its name is looked up and shown read-only, and it changes
 * only through sucheDachverband after a check that the hierarchy stays free of circles. The full
 * number is recomputed whenever the club dialog's connected signals call
 * aktualisiereVereinsNummerKomplett.
 */
#include "VereinBearbeitenWidget.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "EntityForm.h"
#include "GuardedCall.h"
#include "Owned.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinNachIdSearchModel.h"
#include "VereinsAttributeWidgetFactory.h"
#include "VereinsNummernManager.h"
#include "VereinsSucheDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>
#include <memory>
#include <set>

using controllers::Owned;
using controllers::own;

namespace {

const QString kOrt = QStringLiteral("VereinBearbeitenWidget");

} // namespace

// The form holds the club from the start. The editors are bound below, and load runs only after
// all bindings exist.
VereinBearbeitenWidget::VereinBearbeitenWidget(Verein *verein, DatabaseContext *context, bool editierbar)
    : verein(verein)
    , form(new EntityForm(verein, editierbar, this))
    , context(context)
{
    using F = VereinsAttributeWidgetFactory;
    auto *layout = new QVBoxLayout();

    auto *vereinGruppe = new QGroupBox(tr("Verein"));
    auto *vereinGrid = new QGridLayout(vereinGruppe);
    nummerLokalFeld = F::createVereinsNummerLokalEditor(editierbar);
    nummerLokalFeld->setObjectName(QStringLiteral("vereinsNummerLokal"));
    QLineEdit *nummerKomplett = F::createVereinsNummerKomplettEditor(editierbar);
    nummerKomplett->setObjectName(QStringLiteral("vereinsNummerKomplett"));
    QLineEdit *name = F::createNameEditor(editierbar, true);
    name->setObjectName(QStringLiteral("name"));
    QCheckBox *inaktiv = F::createInaktivEditor(editierbar);
    inaktiv->setObjectName(QStringLiteral("inaktiv"));
    vereinGrid->addWidget(F::createVereinsNummerLokalLabel(), 0, 0);
    vereinGrid->addWidget(nummerLokalFeld, 0, 1);
    vereinGrid->addWidget(F::createVereinsNummerKomplettLabel(), 0, 2);
    vereinGrid->addWidget(nummerKomplett, 0, 3);
    vereinGrid->addWidget(F::createNameLabel(), 1, 0);
    vereinGrid->addWidget(name, 1, 1);
    vereinGrid->addWidget(F::createInaktivLabel(), 1, 2);
    vereinGrid->addWidget(inaktiv, 1, 3);
    form->bind(nummerLokalFeld, Verein::Row::vereinsNummerLokal);
    form->bind(nummerKomplett, Verein::Row::vereinsNummerKomplett);
    form->bind(name, Verein::Row::name);
    form->bind(inaktiv, Verein::Row::inaktiv);
    layout->addWidget(vereinGruppe);

    auto *dachGruppe = new QGroupBox(tr("Uebergeordneter Verein"));
    auto *dachGrid = new QGridLayout(dachGruppe);
    // Not bound to the form: zeigeDachverband sets its text, and only the selection button can
    // change the value.
    dachverbandFeld = F::createDachverbandEditor();
    dachverbandFeld->setObjectName(QStringLiteral("dachverband"));
    zeigeDachverband();
    auto *auswaehlen = new QPushButton(tr("A&uswaehlen"));
    auswaehlen->setObjectName(QStringLiteral("dachverbandAuswaehlen"));
    auswaehlen->setEnabled(editierbar);
    // The search is connected only when the form is editable; the disabled button has no slot.
    if (editierbar)
        connect(auswaehlen, &QPushButton::clicked, this, &VereinBearbeitenWidget::sucheDachverband);
    dachGrid->addWidget(F::createDachverbandLabel(), 0, 0);
    dachGrid->addWidget(dachverbandFeld, 0, 1);
    dachGrid->addWidget(auswaehlen, 0, 3);
    layout->addWidget(dachGruppe);

    auto *adressGruppe = new QGroupBox(tr("Adresse und Erreichbarkeit"));
    auto *adressGrid = new QGridLayout(adressGruppe);
    QLineEdit *strasse = F::createStrasseEditor(editierbar);
    QLineEdit *plz = F::createPlzEditor(editierbar);
    QLineEdit *ort = F::createOrtEditor(editierbar);
    CodeValueComboBox *staat = F::createStaatEditor(context, editierbar);
    QLineEdit *email = F::createEmailEditor(editierbar);
    QLineEdit *homepage = F::createHomepageEditor(editierbar);
    email->setObjectName(QStringLiteral("email"));
    adressGrid->addWidget(F::createStrasseLabel(), 0, 0);
    adressGrid->addWidget(strasse, 0, 1);
    adressGrid->addWidget(F::createPlzLabel(), 1, 0);
    adressGrid->addWidget(plz, 1, 1);
    adressGrid->addWidget(F::createOrtLabel(), 1, 2);
    adressGrid->addWidget(ort, 1, 3);
    adressGrid->addWidget(F::createStaatLabel(), 2, 0);
    adressGrid->addWidget(staat, 2, 1);
    adressGrid->addWidget(F::createEmailLabel(), 3, 0);
    adressGrid->addWidget(email, 3, 1);
    adressGrid->addWidget(F::createHomepageLabel(), 3, 2);
    adressGrid->addWidget(homepage, 3, 3);
    form->bind(strasse, Verein::Row::strasse);
    form->bind(plz, Verein::Row::plz);
    form->bind(ort, Verein::Row::ort);
    // The combo box is bound through its "codeValueId" property, so the code id is stored rather
    // than the shown text.
    form->bind(staat, Verein::Row::staat, "codeValueId");
    form->bind(email, Verein::Row::email);
    form->bind(homepage, Verein::Row::homepage);
    layout->addWidget(adressGruppe);

    form->load();
    setLayout(layout);
}

VereinBearbeitenWidget::~VereinBearbeitenWidget() = default;

void VereinBearbeitenWidget::setzeFokus()
{
    nummerLokalFeld->setFocus(Qt::OtherFocusReason);
}

// Returns the form's result, which the club dialog ignores.
bool VereinBearbeitenWidget::submit()
{
    return form->submit();
}

// Recomputes for the club carried by the signal, which is the dialog's working copy.
void VereinBearbeitenWidget::aktualisiereVereinsNummerKomplett(Verein *zuBerechnen)
{
    runGuarded(this, [&] {
        zuBerechnen->setVereinsNummerKomplett(VereinsNummernManager::berechneVereinsNummerKomplett(context, zuBerechnen));
    });
}

// The name is looked up through a search by id. Exactly one hit shows its name, or a placeholder
// when it has none; zero or several hits write to stderr and show an error text.
void VereinBearbeitenWidget::zeigeDachverband()
{
    if (!verein->hasDachverband()) {
        dachverbandFeld->setText(QString());
        return;
    }
    const qlonglong id = verein->getDachverband();
    VereinNachIdSearchModel suche;
    suche.setId(id);
    const Owned<Verein> gefunden = own(VereinController().search(context, &suche));
    if (gefunden.size() == 1) {
        dachverbandFeld->setText(gefunden[0]->hasName() ? gefunden[0]->getName() : tr("Dachverband ist unbenannt"));
    } else {
        std::cerr << "Fehler: Bei der Suche nach dem Dachverband mit der id " << id
                  << ": Es wurde nicht wie erwartet genau einer gefunden, sondern " << gefunden.size() << std::endl;
        dachverbandFeld->setText(tr("Fehler beim Bestimmen - eventuell fehlende Berechtigungen?"));
    }
}

// A club without an id cannot be above any stored club, so it is never a circle. Example: club 5
// with candidate 9, where 9's superior is 7 and 7's superior is 5: the walk goes 9, 7, 5 and
// returns true. In data already circular, 9→7→9, the walk stops when 9 comes up a second time.
bool VereinBearbeitenWidget::liegtUnterhalb(qlonglong kandidatId)
{
    if (!verein->hasId())
        return false;
    // Upwards from the candidate, unfiltered: a club the user may not read still counts. A circle
    // already in the data ends the walk.
    std::set<qlonglong> gesehen;
    std::optional<qlonglong> id = kandidatId;
    while (id && gesehen.insert(*id).second) {
        if (*id == verein->getId())
            return true;
        std::unique_ptr<Verein> v(VereinController().findById(context, *id, true));
        id = v && v->hasDachverband() ? std::optional<qlonglong>(v->getDachverband()) : std::nullopt;
    }
    return false;
}

// A null result means cancelled and changes nothing. An empty selection clears the superior club.
// Only the first chosen club is used.
void VereinBearbeitenWidget::sucheDachverband()
{
    context->log(QStringLiteral("Dialog"), kOrt, 7, QStringLiteral("Aufruf von Suche Dachverband"));
    runGuarded(this, [this] {
        std::unique_ptr<std::vector<Verein *>> gewaehlt(VereinsSucheDialog::waehleVerein(this, context, true));
        if (!gewaehlt)
            return;
        std::unique_ptr<Verein> dachverband(gewaehlt->empty() ? nullptr : gewaehlt->front());
        if (!dachverband) {
            verein->setDachverbandNull();
        } else {
            // A candidate without an id skips the circle check.
            if (dachverband->hasId() && liegtUnterhalb(dachverband->getId())) {
                context->log(QStringLiteral("Fehlermeldung"), kOrt, 7, QStringLiteral("Dachverband nicht erlaubt"));
                DialogSeam::critical(this, tr("Dachverband nicht erlaubt"),
                                     tr("Der Verein kann nicht sich selbst oder einem untergeordneten Verein "
                                        "zugeordnet werden."));
                return;
            }
            verein->setDachverband(dachverband->getId());
        }
        // The shown name follows the new value. A refused choice returns before this, so the old
        // value and its text stay.
        zeigeDachverband();
    });
}
