/*
 * Shows or edits one juror's single score through EditDialog. The base gets a clone of the
 * caller's row and the texts from einzelwertungTexte, and baue() then asks this class for its
 * fields and buttons. The fields bind first name, last name and score of that copy through the
 * base's form. On confirming, pruefeEingaben checks that a score is there and lies within
 * minBewertung to maxBewertung, and speichere turns the copy into an EinzelWertung and saves it.
 * The caller's row is not written here; the caller learns of a change only through
 * bearbeiteEinzelwertung's result.
 */
#include "EinzelwertungBearbeitenDialog.h"

#include "DatabaseContext.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "EinzelwertungenMitgliederJoinController.h"
#include "EinzelwertungsAnzeigeJoinModel.h"
#include "InputFields.h"
#include "WettbewerbAttributeWidgetFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace {

using Row = EinzelwertungsAnzeigeJoinModel::Row;

// Names and titles the base dialog uses for its log lines and for its window title, one title for
// each modus.
EditDialog::Texte einzelwertungTexte()
{
    EditDialog::Texte t;
    // The opening line spells the class with a capital W, every line's location without.
    t.klassenName = QStringLiteral("EinzelWertungBearbeitenDialog");
    t.logOrt = QStringLiteral("EinzelwertungBearbeitenDialog");
    t.titelAnsehen = EinzelwertungBearbeitenDialog::tr("Informationen zur Bewertung");
    t.titelBearbeiten = EinzelwertungBearbeitenDialog::tr("Bewertung bearbeiten");
    return t;
}

} // namespace

// minBewertung and maxBewertung are set in the initializer list, before baue() runs in the body,
// so erzeugeFelder and pruefeEingaben already see them.
EinzelwertungBearbeitenDialog::EinzelwertungBearbeitenDialog(QWidget *parent, DialogModus modus,
                                                             DatabaseContext *context,
                                                             EinzelwertungsAnzeigeJoinModel *einzelwertungsZeile,
                                                             int minBewertung, int maxBewertung)
    : EditDialog(parent, modus, context, einzelwertungsZeile->clone(), einzelwertungTexte())
    , minBewertung(minBewertung)
    , maxBewertung(maxBewertung)
{
    baue();
}

bool EinzelwertungBearbeitenDialog::bearbeiteEinzelwertung(QWidget *parent, DatabaseContext *context,
                                                           EinzelwertungsAnzeigeJoinModel *einzelwertungsZeile,
                                                           int minBewertung, int maxBewertung)
{
    // A dialog on the stack: exec() blocks until it closes, and the result is true only when
    // exec() returned Accepted.
    EinzelwertungBearbeitenDialog dialog(parent, BEARBEITEN, context, einzelwertungsZeile, minBewertung, maxBewertung);
    return dialog.exec() == QDialog::Accepted;
}

void EinzelwertungBearbeitenDialog::seheEinzelwertungAn(QWidget *parent, DatabaseContext *context,
                                                        EinzelwertungsAnzeigeJoinModel *einzelwertungsZeile)
{
    // The range 0 to 10 only sets up the score editor, which is created read-only in ANSEHEN.
    EinzelwertungBearbeitenDialog dialog(parent, ANSEHEN, context, einzelwertungsZeile, 0, 10);
    dialog.exec();
}

EinzelwertungsAnzeigeJoinModel *EinzelwertungBearbeitenDialog::getEinzelwertungsZeile()
{
    return arbeitsObjekt<EinzelwertungsAnzeigeJoinModel>();
}

QWidget *EinzelwertungBearbeitenDialog::erzeugeFelder(DialogModus modus)
{
    auto *felder = new QWidget();
    auto *grid = new QGridLayout(felder);
    EntityForm *f = form();
    QLineEdit *vorname = WettbewerbAttributeWidgetFactory::createVornameEditor(false);
    QLineEdit *nachname = WettbewerbAttributeWidgetFactory::createVornameEditor(false);
    // The score editor is editable in every modus but ANSEHEN and gets the range the caller gave.
    IntLineEdit *bewertung =
        WettbewerbAttributeWidgetFactory::createBewertungEditor(modus != ANSEHEN, minBewertung, maxBewertung);
    bewertung->setObjectName(QStringLiteral("bewertung"));
    grid->addWidget(WettbewerbAttributeWidgetFactory::createVornameLabel(), 0, 0);
    grid->addWidget(vorname, 0, 1);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createNachnameLabel(), 1, 0);
    grid->addWidget(nachname, 1, 1);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createBewertungLabel(), 2, 0);
    grid->addWidget(bewertung, 2, 1);
    f->bind(vorname, Row::personVorname);
    f->bind(nachname, Row::personNachname);
    // The score binds through the editor's "number" property.
    f->bind(bewertung, Row::einzelWertungBewertung, "number");
    // load() comes after all three bindings, so every field is filled from the copy.
    f->load();
    // The score field gets the focus, since it is the only field that can be typed into.
    bewertung->setFocus();
    return felder;
}

QWidget *EinzelwertungBearbeitenDialog::erzeugeButtons(DialogModus modus)
{
    return erzeugeButtonsRechts(modus, true);
}

bool EinzelwertungBearbeitenDialog::pruefeEingaben()
{
    EinzelwertungsAnzeigeJoinModel *zeile = getEinzelwertungsZeile();
    // One hint serves both rules; with a range of 1 to 10 it ends "von 1 bis 10 ein."
    const QString text = tr("Bitte geben Sie eine Bewertung im zulaessigen Bereich von %1 bis %2 ein.")
                             .arg(minBewertung)
                             .arg(maxBewertung);
    // An empty score fails here, before its value is read; a false result of regel ends the check.
    if (!regel(zeile->hasEinzelWertungBewertung(), QStringLiteral("Keine Bewertung eingegeben"),
               tr("Keine Bewertung eingegeben"), text))
        return false;
    const int bewertung = zeile->getEinzelWertungBewertung();
    // Both bounds count: with 1 to 10, the values 1 and 10 pass, while 0 and 11 fail.
    return regel(bewertung >= minBewertung && bewertung <= maxBewertung, QStringLiteral("Bewertung nicht zulaessig"),
                 tr("Bewertung nicht zulaessig"), text);
}

void EinzelwertungBearbeitenDialog::speichere()
{
    // Rows of external jurors go the same way: both single-score views share the row.
    std::unique_ptr<EinzelWertung> einzelWertung(
        EinzelwertungenMitgliederJoinController::extractEinzelWertung(getEinzelwertungsZeile()));
    // The unique_ptr deletes the extracted EinzelWertung once the save returns or throws; a
    // failing save is not caught here.
    EinzelWertungController().save(context, einzelWertung.get());
}
