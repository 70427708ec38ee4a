/*
 * Edits one club data permission of a given user in an EditDialog. The constructor hands
 * EditDialog a working object from arbeitsKopie: a fresh permission in NEU, a clone otherwise, so
 * edits go to the copy. erzeugeFelder lays the editors out as a sentence from the static factory
 * and binds the three code combos through the form. It fills the club line by looking up the
 * stored club id, and waehleVereinAus changes the club via VereinsSucheDialog. pruefeEingaben
 * requires all four parts, speichere stores the copy through VereinsDatenBerechtigungController,
 * and nachDemSpeichern reports it with one of two signals.
 */
#include "VDBBearbeitenDialog.h"

#include "Benutzer.h"
#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "Owned.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinNachIdSearchModel.h"
#include "VereinsSucheDialog.h"
#include "VereinsDatenBerechtigungController.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iostream>
#include <memory>

using controllers::Owned;
using controllers::own;

namespace {

using VB = VereinsDatenBerechtigung::Row;

// The box is disabled, not hidden, when not editable, so ANSEHEN still shows the chosen code.
CodeValueComboBox *codeBox(DatabaseContext *ctx, const QString &codeType, bool editierbar)
{
    auto *box = new CodeValueComboBox(ctx, codeType);
    box->setEnabled(editierbar);
    return box;
}

// Gives the texts EditDialog uses for its titles and save button. klassenName and
// pruefungFehlgeschlagen are fixed strings; the others are translated.
EditDialog::Texte vdbTexte()
{
    EditDialog::Texte t;
    t.klassenName = QStringLiteral("VDBBearbeitenDialog");
    t.titelNeu = VDBBearbeitenDialog::tr("Neue Berechtigung anlegen");
    t.titelAnsehen = VDBBearbeitenDialog::tr("Informationen zur Berechtigung");
    t.titelBearbeiten = VDBBearbeitenDialog::tr("Berechtigung bearbeiten");
    t.speichernNeu = VDBBearbeitenDialog::tr("Neue Berechtigung &speichern");
    t.pruefungFehlgeschlagen = QStringLiteral("==> Pruefung fehlgeschlagen");
    return t;
}

// Runs in the constructor's initializer list, before EditDialog exists, and dereferences benutzer,
// which therefore must not be null. A null berechtigung outside NEU is treated like NEU. If the
// user has no id, the new permission has no user.
VereinsDatenBerechtigung *arbeitsKopie(DialogModus modus, Benutzer *benutzer, VereinsDatenBerechtigung *berechtigung)
{
    if (modus == NEU || !berechtigung) {
        auto *neu = new VereinsDatenBerechtigung();
        if (benutzer->hasId())
            neu->setBenutzer(benutzer->getId());
        return neu;
    }
    VereinsDatenBerechtigung *kopie = berechtigung->clone();
    // A clone whose user differs from benutzer, or where either id is missing, is only reported on
    // stderr and is still edited.
    if (!kopie->hasBenutzer() || !benutzer->hasId() || kopie->getBenutzer() != benutzer->getId())
        std::cerr << "Moegliche Dateninkonsistenz: Berechtigung gehoert nicht zum aktuellen Benutzer." << std::endl;
    return kopie;
}

} // namespace

QLabel *VDBAttributeWidgetFactory::createVereinLabel()
{
    return erzeugeLabel(tr("Ausgehend vom Verein"));
}

QLineEdit *VDBAttributeWidgetFactory::createVereinEditor()
{
    return erzeugeLineEdit(false);
}

QPushButton *VDBAttributeWidgetFactory::createVereinAuswahlButton()
{
    return new QPushButton(tr("&Verein auswaehlen"));
}

// A user without a name reads "ist dem Benutzer (ohne Benutzername)".
QLabel *VDBAttributeWidgetFactory::createBenutzerLabel(Benutzer *benutzer)
{
    return erzeugeLabel(tr("ist dem Benutzer ")
                        + (benutzer->hasBenutzername() ? benutzer->getBenutzername() : tr("(ohne Benutzername)")));
}

QLabel *VDBAttributeWidgetFactory::createArtLabel()
{
    return erzeugeLabel(tr("das"));
}

CodeValueComboBox *VDBAttributeWidgetFactory::createArtEditor(DatabaseContext *ctx, bool editierbar)
{
    return codeBox(ctx, QStringLiteral("DatenBerechtigungsArt"), editierbar);
}

QLabel *VDBAttributeWidgetFactory::createObjektTypLabel()
{
    return erzeugeLabel(tr("von Objekten des Typs"));
}

CodeValueComboBox *VDBAttributeWidgetFactory::createObjektTypEditor(DatabaseContext *ctx, bool editierbar)
{
    return codeBox(ctx, QStringLiteral("DatenBerechtigungsObjektTyp"), editierbar);
}

QLabel *VDBAttributeWidgetFactory::createAusdehnungLabel()
{
    return erzeugeLabel(tr("mit dem Zugriffsrecht"));
}

CodeValueComboBox *VDBAttributeWidgetFactory::createAusdehnungEditor(DatabaseContext *ctx, bool editierbar)
{
    return codeBox(ctx, QStringLiteral("VereinsDatenBerechtigungsAusdehnung"), editierbar);
}

QLabel *VDBAttributeWidgetFactory::createErlaubtLabel()
{
    return erzeugeLabel(tr("erlaubt."));
}

VDBBearbeitenDialog::VDBBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx,
                                         Benutzer *benutzer, VereinsDatenBerechtigung *berechtigung, int zeile)
    : EditDialog(parent, modus, ctx, arbeitsKopie(modus, benutzer, berechtigung), vdbTexte())
    , benutzer(benutzer)
    , zeile(zeile)
{
    // The dialog deletes itself when closed, which is why the signals' pointers are valid only
    // during the call.
    setAttribute(Qt::WA_DeleteOnClose);
    baue();
}

VereinsDatenBerechtigung *VDBBearbeitenDialog::berechtigung()
{
    return arbeitsObjekt<VereinsDatenBerechtigung>();
}

QWidget *VDBBearbeitenDialog::erzeugeFelder(DialogModus modus)
{
    // Every mode but ANSEHEN allows changes.
    const bool editierbar = modus != ANSEHEN;
    auto *felder = new QWidget();
    auto *grid = new QGridLayout(felder);
    // All create methods are static, so the factory object only serves as call target and is freed
    // when this method returns. The widgets it made are added to the grid and so belong to felder.
    auto fabrik = std::make_unique<VDBAttributeWidgetFactory>();
    vereinFeld = fabrik->createVereinEditor();
    QPushButton *auswahl = fabrik->createVereinAuswahlButton();
    auswahl->setEnabled(editierbar);
    // In ANSEHEN the button stays unconnected as well as disabled.
    if (editierbar)
        connect(auswahl, &QPushButton::clicked, this, &VDBBearbeitenDialog::waehleVereinAus);
    grid->addWidget(fabrik->createVereinLabel(), 0, 0);
    grid->addWidget(vereinFeld, 0, 1);
    grid->addWidget(auswahl, 0, 3);
    grid->addWidget(fabrik->createBenutzerLabel(benutzer), 1, 0);
    CodeValueComboBox *art = fabrik->createArtEditor(context, editierbar);
    CodeValueComboBox *objektTyp = fabrik->createObjektTypEditor(context, editierbar);
    CodeValueComboBox *ausdehnung = fabrik->createAusdehnungEditor(context, editierbar);
    // The three combos are bound through their codeValueId property. The club line is not bound,
    // because the permission stores only the club's id; zeigeVereinDerBerechtigung fills in the
    // name.
    form()->bind(art, VB::art, "codeValueId");
    form()->bind(objektTyp, VB::objektTyp, "codeValueId");
    form()->bind(ausdehnung, VB::ausdehnung, "codeValueId");
    grid->addWidget(fabrik->createArtLabel(), 2, 0);
    grid->addWidget(art, 2, 1);
    grid->addWidget(fabrik->createObjektTypLabel(), 3, 0);
    grid->addWidget(objektTyp, 3, 1);
    grid->addWidget(fabrik->createAusdehnungLabel(), 4, 0);
    grid->addWidget(ausdehnung, 4, 1);
    grid->addWidget(fabrik->createErlaubtLabel(), 5, 0);
    // The club line is filled from the working copy, not from the caller's object.
    zeigeVereinDerBerechtigung(berechtigung());
    form()->load();
    return felder;
}

void VDBBearbeitenDialog::zeigeVerein(Verein *verein)
{
    // Both a null club and a club without a name give an empty line.
    vereinFeld->setText(verein && verein->hasName() ? verein->getName() : QString());
}

void VDBBearbeitenDialog::zeigeVereinDerBerechtigung(VereinsDatenBerechtigung *b)
{
    // No club, as in a fresh NEU permission, empties the line without a database search.
    if (!b->hasVerein()) {
        vereinFeld->setText(QString());
        return;
    }
    runGuarded(this, [&] {
        VereinNachIdSearchModel suche;
        suche.setId(b->getVerein());
        const Owned<Verein> eigene = own(VereinController().search(context, &suche));
        // Exactly one hit is shown. None or several leave the line as it was and only write to
        // stderr.
        if (eigene.size() == 1)
            zeigeVerein(eigene[0].get());
        else
            std::cerr << "Fehler: Vereinsreferenz in der Berechtigung nicht aufloesbar oder nicht eindeutig."
                      << std::endl;
    });
}

void VDBBearbeitenDialog::waehleVereinAus()
{
    log(QStringLiteral("Aufruf von Waehle Verein Aus"));
    // false: the choice of no club stays disabled there.
    std::unique_ptr<std::vector<Verein *>> wahl(VereinsSucheDialog::waehleVerein(this, context, false));
    // Null means the search dialog was cancelled; the permission keeps its club.
    if (!wahl)
        return;
    // An empty vector means "no club". The false above keeps that choice disabled in the search
    // dialog, but it is still handled here by clearing the club.
    if (wahl->empty()) {
        berechtigung()->setVereinNull();
        zeigeVerein(nullptr);
        return;
    }
    // Only the first club is taken; the unique_ptrs free it and the vector when the method
    // returns.
    std::unique_ptr<Verein> verein(wahl->front());
    // The permission stores the id, while the line shows the name.
    berechtigung()->setVerein(verein->getId());
    zeigeVerein(verein.get());
}

bool VDBBearbeitenDialog::pruefeEingaben()
{
    VereinsDatenBerechtigung *b = berechtigung();
    // The four checks run in sentence order and stop at the first false through &&: club, kind,
    // object type, then extent. Later regel calls are not evaluated after a failure.
    return regel(b->hasVerein(), QStringLiteral("Kein Verein angegeben."), tr("Kein Verein angegeben"),
                 tr("Bitte waehlen Sie einen Verein aus, fuer den die Berechtigung gelten soll.  Je nach gewaehltem "
                    "Zugriffsrecht kann diese Berechtigung auch den Zugriff auf Untervereine und deren Mitglieder "
                    "ermoeglichen."))
           && regel(b->hasArt(), QStringLiteral("Keine Berechtigungsart angegeben."),
                    tr("Keine Berechtigungsart angegeben"),
                    tr("Bitte geben Sie an, ob die Berechtigung fuer das Lesen oder das Lesen und Schreiben gilt."))
           && regel(b->hasObjektTyp(), QStringLiteral("Kein Objekttyp angegeben."), tr("Kein Objekttyp angegeben"),
                    tr("Bitte geben Sie an, fuer welche Arten von Objekten die Berechtigung gelten soll."))
           && regel(b->hasAusdehnung(), QStringLiteral("Kein Zugriffsrecht angegeben."),
                    tr("Kein Zugriffsrecht angegeben"),
                    tr("Bitte geben Sie das Zugriffsrecht an.  Es legt fest, auf welche Datenobjekte (ausgehend vom "
                       "gewaehlten Verein)jemand zugreifen darf.  Damit kann zum Beispiel festgelegt werden dass der "
                       "Dachverband nicht auf Clubmitglieder zugreifen darf."));
}

void VDBBearbeitenDialog::speichere()
{
    // Stores the working copy, not the caller's object; the caller learns of the result through
    // the signal in nachDemSpeichern.
    VereinsDatenBerechtigungController().save(context, berechtigung());
}

void VDBBearbeitenDialog::nachDemSpeichern(bool warNeu)
{
    // warNeu selects neueBerechtigungHinzugefuegt. Otherwise berechtigungWurdeBearbeitet carries
    // the row index zeile given to the constructor, which is also logged at level 7.
    if (warNeu) {
        context->log(QStringLiteral("Benutzer"), QStringLiteral("VDBBearbeitenDialog"), 7,
                     QStringLiteral("Sende Signal neueBerechtigungHinzugefuegt"));
        emit neueBerechtigungHinzugefuegt(berechtigung());
    } else {
        context->log(QStringLiteral("Benutzer"), QStringLiteral("VDBBearbeitenDialog"), 7,
                     QStringLiteral("Sende Signal berechtigungWurdeBearbeitet fuer Zeile ") + QString::number(zeile));
        emit berechtigungWurdeBearbeitet(berechtigung(), zeile);
    }
}
