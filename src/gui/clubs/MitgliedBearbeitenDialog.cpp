/*
 * Builds the working member and its tabs, checks the entries in a fixed order and stores member
 * and titles through the EditDialog hooks it overrides. pruefeEingaben first copies the form into
 * the member, then writes the derived numbers and dates into it while checking. speichere saves
 * the member and then its titles with speichereTitel inside one transaction, and puts back ids,
 * timestamps and links on failure. nachDemSpeichern announces the member by one of two signals.
 * All these steps share the member through getMitglied and the widgets through the three fields.
 */
#include "MitgliedBearbeitenDialog.h"

#include "AttributeSnapshot.h"
#include "BerechtigungsPruefer.h"
#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "DialogSeam.h"
#include "FotographischeTitelListe.h"
#include "FotographischerTitel.h"
#include "FotographischerTitelController.h"
#include "MitgliedBearbeitenWidget.h"
#include "MitgliedController.h"
#include "MitgliedTitelWidget.h"
#include "MitgliedWebWidget.h"
#include "MitgliedsPruefer.h"
#include "MitgliedsnummernManager.h"
#include "Owned.h"
#include "PersistenceException.h"
#include "TransactionGuard.h"
#include "Verein.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <cstdio>
#include <mysql++.h>
#include <memory>

using controllers::own;

namespace {

// Outside NEU, mitglied must not be null, since it is cloned. The clone is what the dialog edits,
// so the caller's object is not changed by the entries.
Mitglied *arbeitsMitglied(DatabaseContext *ctx, DialogModus modus, Mitglied *mitglied, Verein *verein)
{
    if (modus != NEU)
        return mitglied->clone();
    auto *neu = new Mitglied();
    // A club without id is not assigned, so a new member from an unsaved club starts without club
    // and fails the club check when saved.
    if (verein && verein->hasId())
        neu->setVerein(verein->getId());
    // Looks up a code value of a type by its name. The unique_ptr deletes the returned object and
    // only its id is kept; a missing code gives an invalid QVariant, so the field then stays
    // unset.
    const auto vorbelegen = [ctx](const char *typ, const char *name) -> QVariant {
        std::unique_ptr<CodeValue> code(ctx->getCodeManager()->getCodeValue(QString::fromLatin1(typ), QString::fromLatin1(name)));
        return code ? QVariant(code->getId()) : QVariant();
    };
    const QVariant jugend = vorbelegen("Jugend", "Nein");
    if (jugend.isValid())
        neu->setJugend(jugend.toLongLong());
    const QVariant staat = vorbelegen("Staat", "AT");
    if (staat.isValid())
        neu->setStaat(staat.toLongLong());
    return neu;
}

// The texts EditDialog gets: a name, a title for each mode and the save button text, plus the text
// for aufrufSpeichern.
EditDialog::Texte dialogTexte()
{
    EditDialog::Texte t{QStringLiteral("MitgliedBearbeitenDialog"), MitgliedBearbeitenDialog::tr("Mitglied anlegen"),
                        MitgliedBearbeitenDialog::tr("Mitglied ansehen"),
                        MitgliedBearbeitenDialog::tr("Mitglied bearbeiten"),
                        MitgliedBearbeitenDialog::tr("Mitglied &speichern")};
    t.aufrufSpeichern = QStringLiteral("Aufruf von Schreiben und Schliessen");
    return t;
}

// The whole text matches the pattern (only an acceptable text passes).
bool passt(const QString &muster, const QString &text)
{
    // anchoredPattern forces the whole text to match. With ".+@.+", "a@b" is Acceptable, while
    // "ab" and "@b" are not; a text that could still be completed counts as no match.
    QRegularExpressionValidator validator(QRegularExpression(QRegularExpression::anchoredPattern(muster)));
    QString kopie = text;
    int position = 0;
    return validator.validate(kopie, position) == QValidator::Acceptable;
}

QString textOderLeer(const Mitglied *m, int row)
{
    // A null value turns into an empty string, which the callers treat as nothing entered.
    return m->attributeValue(row).toString();
}

} // namespace

// The working member is built before EditDialog's constructor runs, because the base class
// receives it as an argument.
MitgliedBearbeitenDialog::MitgliedBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx,
                                                   Mitglied *mitglied, int zeile, Verein *verein)
    : EditDialog(parent, modus, ctx, arbeitsMitglied(ctx, modus, mitglied, verein), dialogTexte())
    , zeile(zeile)
{
    baue();
    if (speichernButton) {
        // Drops every connection from the save button to this dialog. After this, a click reaches
        // the dialog only through writeMitgliedToDatabaseAndClose.
        speichernButton->disconnect(this);
        connect(speichernButton, &QPushButton::clicked, this,
                &MitgliedBearbeitenDialog::writeMitgliedToDatabaseAndClose);
    }
    // Viewing shows the numbers as stored: nothing is recomputed or padded.
    if (modus != ANSEHEN) {
        form->aktualisiereMitgliedsnummerKomplett(getMitglied());
        form->aktualisiereMitgliedsnummerImVerein(getMitglied());
    }
    resize(900, 600);
}

void MitgliedBearbeitenDialog::writeMitgliedToDatabaseAndClose()
{
    schliessenUndSpeichern();
}

Mitglied *MitgliedBearbeitenDialog::getMitglied()
{
    return arbeitsObjekt<Mitglied>();
}

MitgliedBearbeitenWidget *MitgliedBearbeitenDialog::getForm() const
{
    return form;
}

MitgliedTitelWidget *MitgliedBearbeitenDialog::getTitelWidget() const
{
    return titelWidget;
}

MitgliedWebWidget *MitgliedBearbeitenDialog::getWebWidget() const
{
    return webWidget;
}

QWidget *MitgliedBearbeitenDialog::erzeugeFelder(DialogModus modus)
{
    return erzeugeReiterWidget(modus != ANSEHEN);
}

QTabWidget *MitgliedBearbeitenDialog::erzeugeReiterWidget(bool editierbar)
{
    Mitglied *mitglied = getMitglied();
    // Without a permission checker, the user may write only when permission checks do not apply at
    // all.
    bool darfSchreiben = !context->permissionChecksApply();
    if (BerechtigungsPruefer *pruefer = context->getBerechtigungsPruefer()) {
        const std::vector<bool> flags = pruefer->checkWritePermissions(std::vector<Mitglied *>{mitglied});
        // With a checker, its answer decides even when checks do not apply; anything but exactly
        // one true flag for this member means read-only.
        darfSchreiben = flags.size() == 1 && flags.front();
    }
    const bool bearbeitbar = editierbar && darfSchreiben;

    auto *reiter = new QTabWidget(this);
    form = new MitgliedBearbeitenWidget(mitglied, context, bearbeitbar);
    // The derived numbers follow the entries; a viewed member keeps its stored ones, also when the
    // form's read-only fields hand their texts back.
    if (editierbar) {
        connect(mitglied, &Mitglied::mitgliedsNummerImVereinChanged, form,
                &MitgliedBearbeitenWidget::aktualisiereMitgliedsnummerKomplett);
        connect(mitglied, &Mitglied::mitgliedsNummerImVereinChanged, form,
                &MitgliedBearbeitenWidget::aktualisiereMitgliedsnummerImVerein);
        connect(mitglied, &Mitglied::mitgliedsArtChanged, form,
                &MitgliedBearbeitenWidget::aktualisiereMitgliedsnummerKomplett);
        connect(mitglied, &Mitglied::vereinChanged, form, &MitgliedBearbeitenWidget::aktualisiereMitgliedsnummerKomplett);
    }
    reiter->addTab(form, tr("&Mitgliedsdaten"));
    titelWidget = new MitgliedTitelWidget(context, mitglied, bearbeitbar);
    reiter->addTab(titelWidget, tr("&Titel"));
    // Only the login name root gets the web-user tab. For everyone else webWidget stays null.
    if (context->getBenutzername() == QLatin1String("root")) {
        webWidget = new MitgliedWebWidget(context, mitglied, bearbeitbar);
        reiter->addTab(webWidget, tr("&Web-Benutzer"));
    }
    return reiter;
}

bool MitgliedBearbeitenDialog::abbrechenBestaetigt()
{
    // Only an explicit Yes returns true.
    return DialogSeam::question(this, tr("Wirklich abbrechen?"),
                                tr("Wollen Sie wirklich abbrechen?\n\nBitte beachten Sie, dass dadurch insbesondere "
                                   "alle im Reiter Titel getaetigten Aenderungen verloren gehen."))
           == QMessageBox::Yes;
}

// An empty input text clears the date and passes. A valid text is converted with wandleInDatum and
// stored. Anything else fails regel with %1 replaced by the text. The date is written into the
// member even if a later check fails.
bool MitgliedBearbeitenDialog::datumRegel(int eingabeRow, int datumRow, const QString &logText, const QString &titel,
                                          const QString &text)
{
    Mitglied *m = getMitglied();
    const QString eingabe = textOderLeer(m, eingabeRow);
    if (eingabe.isEmpty()) {
        m->setData(m->index(datumRow), QVariant(), Qt::EditRole);
        return true;
    }
    if (!regel(istGueltigesDatum(eingabe), logText, titel, text.arg(eingabe)))
        return false;
    m->setData(m->index(datumRow), wandleInDatum(eingabe), Qt::EditRole);
    return true;
}

bool MitgliedBearbeitenDialog::pruefeEingaben()
{
    using R = Mitglied::Row;
    Mitglied *m = getMitglied();
    // Copies the form into the member first, so every check below reads the current entries.
    form->uebernehmeEingaben();
    // Step 1: a club, and one that exists (read without the read filter: the numbers are the
    // member's, whether or not the user may read its club).
    std::optional<QString> vereinsNummer;
    // Without a club nothing is looked up and the optional stays empty, so the club check fails.
    // With a club the lookup can also come back empty, which fails the same check.
    if (m->hasVerein())
        vereinsNummer = MitgliedsnummernManager::vereinsNummerDesMitglieds(context, m);
    if (!regel(vereinsNummer.has_value(), QStringLiteral("Kein Verein ausgewaehlt"), tr("Kein Verein ausgewaehlt"),
               tr("Bitte waehlen Sie einen Verein fuer das Mitglied aus.")))
        return false;
    // The stored numbers follow from what is entered now and the club's number.
    m->setMitgliedsNummerKomplett(
        MitgliedsnummernManager::berechneMitgliedsnummerFuerMitglied(context, m, *vereinsNummer, false));
    // The same calculation with the last argument true gives the key form. Both are written before
    // the checks, so a failed check still leaves them updated on the working member.
    m->setMitgliedsNummerSchluessel(
        MitgliedsnummernManager::berechneMitgliedsnummerFuerMitglied(context, m, *vereinsNummer, true));

    if (!regel(MitgliedsPruefer::pruefeMitgliedsnummerAusgefuellt(m), MitgliedsPruefer::getMussfeldFehlertitel(),
               MitgliedsPruefer::getMussfeldFehlertitel(), MitgliedsPruefer::getMussfeldFehlertext()))
        return false;

    // Step 3: the club-internal number against every member of the club, also those the user
    // cannot read, compared exactly.
    const QString nummer = m->getMitgliedsNummerImVerein();
    bool vergeben = false;
    {
        for (const auto &anderer :
             own(MitgliedController().findExact(context, {{QStringLiteral("verein"), m->getVerein()}}))) {
            // The member itself is skipped by id; a new member has no id, so every stored member
            // of the club counts. Members without a number never clash.
            if (anderer->hasMitgliedsNummerImVerein() && anderer->getMitgliedsNummerImVerein() == nummer
                && (!m->hasId() || anderer->getId() != m->getId()))
                vergeben = true;
        }
    }
    if (!regel(!vergeben, QStringLiteral("Mitgliedsnummer schon vergeben"), tr("Vereinsinterne Nummer schon vergeben"),
               tr("Bitte waehlen Sie eine andere Nummer aus, oder lassen Sie sich eine noch freie vorschlagen.")))
        return false;
    // Runs after the clash check, so an empty number fails here even when no other member has one.
    if (!regel(!nummer.isEmpty(), QStringLiteral("Vereinsinterne Nummer nicht angegeben"),
               tr("Vereinsinterne Nummer nicht angegeben"),
               tr("Bitte geben Sie eine Mitgliedsnummer an, die innerhalb des Vereins eindeutig ist. ")))
        return false;
    if (!regel(m->hasMitgliedsArt(), QStringLiteral("Mitgliedsart nicht angegeben"), tr("Mitgliedsart nicht angegeben"),
               tr("Bitte geben Sie eine Mitgliedsart an")))
        return false;
    const bool nichtmitglied =
        context->getCodeManager()->isCodeValue(m->getMitgliedsArt(), QStringLiteral("Mitgliedsart"), QStringLiteral("Nichtmitglied"));
    // For example, "1234" passes only for the kind Nichtmitglied, while "123" passes for every
    // kind; size counts characters.
    if (!regel(nummer.size() <= 3 || nichtmitglied, QStringLiteral("Mitgliedsnummer zu lang"),
               tr("Mitgliedsnummer zu lang"),
               tr("Der vereinsinterne Teil der Mitgliedsnummer darf bei Club-, Landesverbands- und "
                  "Dachverbandsmitgliedern hoechstens drei Stellen umfassen.\n\nBitte korrigieren Sie die "
                  "Mitgliedsnummer.")))
        return false;
    if (!regel(MitgliedsPruefer::pruefeNummernLaenge(m), QStringLiteral("Mitgliedsnummer zu lang"),
               MitgliedsPruefer::getMitgliedsnummerZuLangFehlertitel(), MitgliedsPruefer::getNummerZuLangFehlertext()))
        return false;
    if (!regel(MitgliedsPruefer::pruefeMitgliedsnummerEindeutig(context, m),
               MitgliedsPruefer::getMitgliedsnummerVorhandenFehlertitel(),
               MitgliedsPruefer::getMitgliedsnummerVorhandenFehlertitel(),
               MitgliedsPruefer::getMitgliedsnummerVorhandenFehlertext()))
        return false;
    const QString email = textOderLeer(m, R::email);
    // An empty address passes; otherwise passt needs at least one character on each side of an @.
    if (!regel(email.isEmpty() || passt(QStringLiteral(".+@.+"), email),
               QStringLiteral("Mailadresse nicht korrekt angegeben."), tr("Mailadresse nicht korrekt angegeben."),
               tr("Die Mailadresse muss ein @-Zeichen enthalten.")))
        return false;
    if (!regel(MitgliedsPruefer::pruefeTelefonnummer(m), MitgliedsPruefer::getTelefonFormatFehlertitel(),
               MitgliedsPruefer::getTelefonFormatFehlertitel(), MitgliedsPruefer::getTelefonFormatFehlertext()))
        return false;
    if (!regel(MitgliedsPruefer::pruefeMobilnummer(m), MitgliedsPruefer::getMobilFormatFehlertitel(),
               MitgliedsPruefer::getMobilFormatFehlertitel(), MitgliedsPruefer::getMobilFormatFehlertext()))
        return false;

    // The four date rules run in this order and stop at the first failure, because && skips the
    // rest; dates checked before it are already written into the member.
    return datumRegel(R::datumGeburtInput, R::datumGeburt, QStringLiteral("Geburtsdatum nicht korrekt angegeben."),
                      tr("Geburtsdatum nicht korrekt angegeben"),
                      tr("Der als Geburtsdatum angegebene Text %1 ist kein korrektes Datum. \n\nDatumsangaben "
                         "muessen in der Form dd.mm.yyyy getaetigt werden."))
           && datumRegel(R::datumEintrittInput, R::datumEintritt, QStringLiteral("Eintrittsdatum nicht korrekt angegeben."),
                         tr("Eintrittsdatum nicht korrekt angegeben"),
                         tr("Der als Eintrittsdatum angegebene Text %1 ist kein korrektes Datum. \n\nDatumsangaben "
                            "muessen in der Form dd.mm.yyyy getaetigt werden."))
           && datumRegel(R::datumAustrittInput, R::datumAustritt, QStringLiteral("Austrittsdatum nicht korrekt angegeben."),
                         tr("Austrittsdatum nicht korrekt angegeben"),
                         tr("Der als Austrittsdatum angegebene Text %1 ist kein korrektes Datum. \n\nDatumsangaben "
                            "muessen in der Form dd.mm.yyyy getaetigt werden."))
           && datumRegel(R::beitragBezahltBisInput, R::beitragBezahltBis,
                         QStringLiteral("Beitrag bezahlt bis nicht korrekt angegeben."),
                         tr("Beitrag bezahlt bis nicht korrekt angegeben"),
                         tr("Der im Feld Beitrag bezahlt bis angegebene Text %1 ist kein korrektes Datum. "
                            "\n\nDatumsangaben muessen in der Form dd.mm.yyyy getaetigt werden."));
}

void MitgliedBearbeitenDialog::speichere()
{
    Mitglied *m = getMitglied();
    FotographischeTitelListe *liste = titelWidget->getTitelListe();
    // What the statements change on the objects, put back when the transaction rolls back.
    AttributeSnapshot vorher;
    // The highest title is kept because speichereTitel sets or clears it inside the transaction.
    vorher.keep(m, {Mitglied::Row::id, Mitglied::Row::create_tist, Mitglied::Row::mut_tist,
                    Mitglied::Row::hoechsterTitel});
    // The member link is kept because speichereTitel sets it on titles that have none.
    for (FotographischerTitel *t : liste->getListenzeilen())
        vorher.keep(t, {FotographischerTitel::Row::id, FotographischerTitel::Row::create_tist,
                        FotographischerTitel::Row::mut_tist, FotographischerTitel::Row::mitglied});
    try {
        // The member is saved before the titles, so new titles can take its id. On an exception
        // commit is never reached.
        TransactionGuard transaktion(context);
        MitgliedController().save(context, m);
        speichereTitel();
        transaktion.commit();
    } catch (const mysqlpp::Exception &e) {
        vorher.restore();
        std::fprintf(stderr, "Datenbankfehler: %s\n", e.what());
        throw databaseError(e.what());
    } catch (...) {
        vorher.restore();
        throw;
    }
    // Only after a commit does the list forget its deleted titles. On failure they stay, so a
    // second attempt removes them again.
    liste->vergesseGeloeschteTitel();
}

void MitgliedBearbeitenDialog::speichereTitel()
{
    Mitglied *m = getMitglied();
    FotographischeTitelListe *liste = titelWidget->getTitelListe();
    FotographischerTitelController controller;
    // -1 stands for no highest title before saving; it is compared with the ids of deleted titles.
    const qlonglong hoechsterVorher = m->hasHoechsterTitel() ? m->getHoechsterTitel() : -1;
    bool hoechsterGeaendert = false;

    // New titles come first, then the edited ones in id order of the map. If several are marked
    // highest, the last one saved ends up as the member's highest title.
    std::vector<FotographischerTitel *> zuSpeichern = liste->getNeueTitel();
    for (const auto &[id, titel] : liste->getBearbeiteteTitel())
        zuSpeichern.push_back(titel);
    for (FotographischerTitel *titel : zuSpeichern) {
        // A new title gets the member's id, which exists by now because speichere saves the member
        // first.
        if (!titel->hasMitglied())
            titel->setMitglied(m->getId());
        controller.save(context, titel);
        if (titel->hasHoechsterTitel() && titel->getHoechsterTitel()) {
            m->setHoechsterTitel(titel->getId());
            hoechsterGeaendert = true;
        }
    }
    for (const auto &[id, titel] : liste->getGeloeschteTitel()) {
        controller.remove(context, titel);
        // Clears the highest title only when the deleted title was the one it pointed to and no
        // saved title has already taken its place.
        if (titel->getId() == hoechsterVorher && !hoechsterGeaendert) {
            m->setHoechsterTitelNull();
            hoechsterGeaendert = true;
        }
    }
    // A final pass over all rows shown. If none is marked, the highest title is cleared and the
    // member saved even when nothing else changed; otherwise the member is saved again only when a
    // title above moved the mark.
    bool einerMarkiert = false;
    for (FotographischerTitel *titel : liste->getListenzeilen())
        einerMarkiert = einerMarkiert || (titel->hasHoechsterTitel() && titel->getHoechsterTitel());
    if (!einerMarkiert) {
        m->setHoechsterTitelNull();
        MitgliedController().save(context, m);
    } else if (hoechsterGeaendert) {
        MitgliedController().save(context, m);
    }
}

void MitgliedBearbeitenDialog::nachDemSpeichern(bool warNeu)
{
    // warNeu picks the signal. A new member is announced alone, an edited one together with the
    // row the caller passed in; both send the dialog's own member.
    if (warNeu) {
        std::printf("--> Mitglied ist neu, emit neuesMitgliedHinzugefuegt\n");
        std::fflush(stdout);
        emit neuesMitgliedHinzugefuegt(getMitglied());
    } else {
        std::printf("--> Mitglied war schon vorhanden, emit mitgliedBearbeitet\n");
        std::fflush(stdout);
        emit mitgliedWurdeBearbeitet(getMitglied(), zeile);
    }
}
