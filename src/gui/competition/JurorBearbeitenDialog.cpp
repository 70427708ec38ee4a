/*
 * Edits an external juror in an EditDialog. The base holds the working copy, which arbeitsObjekt
 * returns, along with the form and the save button. This class supplies that copy, the grouped
 * fields bound to ExternerJuror rows, the input checks, the store, and the signals sent after a
 * store. For a new juror the copy gets the AT country and the lowest free number.
 */
#include "JurorBearbeitenDialog.h"

#include "AttributePathController.h"
#include "CodeManager.h"
#include "CodeValue.h"
#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "ExternerJuror.h"
#include "ExternerJurorController.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "MitgliedAttributeWidgetFactory.h"
#include "MitgliedsPruefer.h"
#include "Owned.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>
#include <memory>
#include <set>

using controllers::own;

namespace {

EditDialog::Texte dialogTexte()
{
    EditDialog::Texte t;
    t.klassenName = QStringLiteral("JurorBearbeitenDialog");
    t.titelNeu = JurorBearbeitenDialog::tr("Neuen externen Juror anlegen");
    t.titelAnsehen = JurorBearbeitenDialog::tr("Informationen zum externen Juror");
    t.titelBearbeiten = JurorBearbeitenDialog::tr("Externen Juror bearbeiten");
    t.speichernNeu = JurorBearbeitenDialog::tr("Neuen Juror &speichern");
    t.aufrufSpeichern = QStringLiteral("Aufruf von Schliessen Mit Speichern");
    t.aufrufAbbrechen = QStringLiteral("Aufruf von Schliessen Ohne Speichern");
    return t;
}

} // namespace

// Reads every stored juror's nummer and returns the smallest integer of 0 or above that is not
// taken. For example, with stored numbers 0, 1 and 3 it returns "2"; with no jurors it returns
// "0". A text that is not a number converts to 0 and so blocks 0.
QString JurorBearbeitenDialog::schlageNummerVor(DatabaseContext *context)
{
    const std::map<qlonglong, QVariant> nummern = AttributePathController().getByPath(
        context, QStringLiteral("ExternerJuror"), QStringList{QStringLiteral("nummer")}, {});
    std::set<int> vorhanden;
    for (const auto &[id, wert] : nummern) {
        const int nummer = wert.toInt();
        vorhanden.insert(nummer);
        std::cout << "Ergaenze " << nummer << " zum existingNumbersSet" << std::endl;
    }
    int kandidat = 0;
    // This loop always ends, because the set of taken numbers is finite.
    for (;; ++kandidat) {
        std::cout << "Teste " << kandidat << std::endl;
        if (!vorhanden.count(kandidat))
            break;
    }
    std::cout << "==> Gibts noch nicht... " << kandidat << std::endl;
    return QString::number(kandidat);
}

// Runs in the base-class initializer, before the dialog exists, so parent and context come in as
// arguments. Outside NEU the given juror is cloned; the original is never changed.
ExternerJuror *JurorBearbeitenDialog::arbeitsKopie(QWidget *parent, DialogModus modus, DatabaseContext *context,
                                                   ExternerJuror *juror)
{
    if (modus != NEU)
        return juror->clone();
    auto neu = std::make_unique<ExternerJuror>();
    std::unique_ptr<CodeValue> at(context->getCodeManager()->getCodeValue(QStringLiteral("Staat"), QStringLiteral("AT")));
    // If the AT code value is missing, the country stays unset. The unique_ptr frees the code
    // value either way.
    if (at)
        neu->setStaat(at->getId());
    // Without a proposal the user types the number; the error is shown.
    runGuarded(parent, [&] { neu->setNummer(schlageNummerVor(context)); });
    return neu.release();
}

JurorBearbeitenDialog::JurorBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context,
                                             ExternerJuror *juror, int zeile)
    : EditDialog(parent, modus, context, arbeitsKopie(parent, modus, context, juror), dialogTexte())
    , zeile(zeile)
{
    // Fills the bound text of the birth date from the stored date before baue is called. With no
    // stored date, the text is set to null.
    setzeGeburtsdatumText();
    baue();
    setMinimumWidth(800);
    if (speichernButton) {
        speichernButton->setDefault(true);
        // disconnect(this) removes every connection from the button to this dialog. After
        // reconnecting, a click runs only schliessenMitSpeichern.
        speichernButton->disconnect(this);
        connect(speichernButton, &QPushButton::clicked, this, &JurorBearbeitenDialog::schliessenMitSpeichern);
    }
}

void JurorBearbeitenDialog::schliessenMitSpeichern()
{
    schliessenUndSpeichern();
}

ExternerJuror *JurorBearbeitenDialog::getJuror()
{
    return arbeitsObjekt<ExternerJuror>();
}

void JurorBearbeitenDialog::setzeGeburtsdatumText()
{
    ExternerJuror *juror = getJuror();
    if (juror->hasDatumGeburt())
        juror->setDatumGeburtInput(datumZuText(juror->getDatumGeburt()));
    else
        juror->setDatumGeburtInputNull();
}

QWidget *JurorBearbeitenDialog::erzeugeFelder(DialogModus modus)
{
    using F = MitgliedAttributeWidgetFactory;
    using R = ExternerJuror::Row;
    const bool editierbar = modus != ANSEHEN;
    auto *felder = new QWidget();
    auto *layout = new QVBoxLayout(felder);

    auto *person = new QGroupBox(tr("Personendaten"));
    auto *personGrid = new QGridLayout(person);
    // Puts the label in column spalte and the editor in spalte+1, then binds the editor to a row.
    // The property argument names the editor property to bind, for example codeValueId for the
    // country combo; without it an empty name is passed.
    const auto feld = [&](QGridLayout *grid, int zeile, int spalte, QLabel *label, QWidget *editor, int row,
                          const char *property = nullptr) {
        grid->addWidget(label, zeile, spalte);
        grid->addWidget(editor, zeile, spalte + 1);
        form()->bind(editor, row, property ? QByteArray(property) : QByteArray());
    };
    feld(personGrid, 0, 0, F::createAnredeLabel(), F::createAnredeEditor(editierbar), R::anrede);
    feld(personGrid, 0, 2, F::createTitelLabel(), F::createTitelEditor(editierbar), R::titel);
    QWidget *vorname = F::createVornameEditor(editierbar);
    vorname->setObjectName(QStringLiteral("vorname"));
    feld(personGrid, 1, 0, F::createVornameLabel(), vorname, R::vorname);
    feld(personGrid, 1, 2, F::createNachnameLabel(), F::createNachnameEditor(editierbar), R::nachname);
    QWidget *geburt = F::createDatumGeburtEditor(editierbar);
    geburt->setObjectName(QStringLiteral("datumGeburtInput"));
    feld(personGrid, 2, 0, F::createDatumGeburtLabel(), geburt, R::datumGeburtInput);
    QLineEdit *nummer = erzeugeLineEdit(editierbar, 40);
    // Marked as mandatory because pruefeEingaben rejects an empty number.
    setzeFarbePflicht(nummer);
    nummer->setObjectName(QStringLiteral("nummer"));
    feld(personGrid, 2, 2, erzeugeLabel(tr("Nummer")), nummer, R::nummer);
    layout->addWidget(person);

    auto *adresse = new QGroupBox(tr("Adresse und Erreichbarkeit"));
    auto *adressGrid = new QGridLayout(adresse);
    feld(adressGrid, 0, 0, F::createStrasseLabel(), F::createStrasseEditor(editierbar), R::strasse);
    feld(adressGrid, 1, 0, F::createPlzLabel(), F::createPlzEditor(editierbar), R::plz);
    feld(adressGrid, 1, 2, F::createOrtLabel(), F::createOrtEditor(editierbar), R::ort);
    feld(adressGrid, 2, 0, F::createStaatLabel(), F::createStaatEditor(context, editierbar), R::staat, "codeValueId");
    feld(adressGrid, 3, 0, F::createEmailLabel(), F::createEmailEditor(editierbar), R::email);
    feld(adressGrid, 3, 2, F::createHomepageLabel(), F::createHomepageEditor(editierbar), R::homepage);
    QWidget *telefon = F::createTelefonEditor(editierbar);
    telefon->setObjectName(QStringLiteral("telefon"));
    QWidget *mobil = F::createMobilEditor(editierbar);
    mobil->setObjectName(QStringLiteral("mobil"));
    feld(adressGrid, 4, 0, F::createTelefonLabel(), telefon, R::telefon);
    feld(adressGrid, 4, 2, F::createMobilLabel(), mobil, R::mobil);
    feld(adressGrid, 5, 0, F::createSkypeLabel(), F::createSkypeEditor(editierbar), R::skype);
    layout->addWidget(adresse);

    // Loaded only after every field is bound, so each field shows the working copy's values.
    form()->load();
    return felder;
}

// The checks run in order: phone, mobile, birth date, number present, number free. The first
// failure shows its message through regel and returns false.
bool JurorBearbeitenDialog::pruefeEingaben()
{
    ExternerJuror *juror = getJuror();
    if (!regel(MitgliedsPruefer::pruefeTelefonnummer(juror), MitgliedsPruefer::getTelefonFormatFehlertitel(),
               MitgliedsPruefer::getTelefonFormatFehlertitel(), MitgliedsPruefer::getTelefonFormatFehlertext()))
        return false;
    if (!regel(MitgliedsPruefer::pruefeMobilnummer(juror), MitgliedsPruefer::getMobilFormatFehlertitel(),
               MitgliedsPruefer::getMobilFormatFehlertitel(), MitgliedsPruefer::getMobilFormatFehlertext()))
        return false;

    // An empty or unset text clears the date. A valid text such as "31.12.1980" is converted and
    // stored. Any other text shows an error.
    const QString datumText = juror->hasDatumGeburtInput() ? juror->getDatumGeburtInput() : QString();
    if (datumText.isEmpty()) {
        juror->setDatumGeburtNull();
    } else if (istGueltigesDatum(datumText)) {
        juror->setDatumGeburt(wandleInDatum(datumText));
    } else if (!regel(false, QStringLiteral("Geburtsdatum nicht korrekt angegeben."),
                      tr("Geburtsdatum nicht korrekt angegeben"),
                      tr("Der als Geburtsdatum angegebene Text %1 ist kein korrektes Datum. \n\nDatumsangaben muessen "
                         "in der Form dd.mm.yyyy getaetigt werden.")
                          .arg(datumText))) {
        return false;
    }

    if (!regel(juror->hasNummer() && !juror->getNummer().isEmpty(), QStringLiteral("Nummer nicht angegeben."),
               tr("Nummer nicht angegeben"),
               tr("Das Feld Nummer muss ausgefuellt sein.  Normalerweise geschieht das automatisch beim Anlegen des "
                  "Externen Jurors.")))
        return false;

    // Exact and unfiltered: "1_" is another number than "12".
    const QString nummer = juror->getNummer();
    bool vergeben = false;
    // The number is compared again on the loaded rows. The juror's own stored record is excluded,
    // while for a new juror with no id any match counts as taken.
    for (const auto &anderer : own(ExternerJurorController().findExact(context, {{QStringLiteral("nummer"), QVariant(nummer)}})))
        if (anderer->hasNummer() && anderer->getNummer() == nummer && (!juror->hasId() || anderer->getId() != juror->getId()))
            vergeben = true;
    return regel(!vergeben, QStringLiteral("Nummer schon vergeben"), tr("Nummer schon vergeben"),
                 tr("Es gibt schon einen Juror mit dieser Nummer.  Bitte waehlen Sie eine andere."));
}

void JurorBearbeitenDialog::speichere()
{
    ExternerJurorController().save(context, getJuror());
}

// A new juror is announced without a row. An edited juror is announced together with the row given
// at construction.
void JurorBearbeitenDialog::nachDemSpeichern(bool warNeu)
{
    if (warNeu)
        emit jurorAngelegt(getJuror());
    else
        emit jurorBearbeitet(getJuror(), zeile);
}

QString JurorBearbeitenDialog::pruefungErfolgreichText(bool warNeu)
{
    // "0" means the juror was new before the save, "1" that it was already stored.
    return QStringLiteral("==> Pruefung erfolgreich, jurorSchonInDB = ") + (warNeu ? "0" : "1");
}
