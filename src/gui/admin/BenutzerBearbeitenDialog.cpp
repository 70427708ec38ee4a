#include "BenutzerBearbeitenDialog.h"

#include "Benutzer.h"
#include "BenutzerAttributeWidgetFactory.h"
#include "BenutzerController.h"
#include "BenutzerHelper.h"
#include "BenutzerListeJoinController.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "MitgliederSucheDialog.h"
#include "PersistenceException.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using BL = BenutzerListeJoinModel::Row;
using M = BenutzerDialogModus;
const QString kOrt = QStringLiteral("BenutzerBearbeitenDialog");

bool gesetzt(bool (BenutzerListeJoinModel::*has)() const, bool (BenutzerListeJoinModel::*get)() const,
             const BenutzerListeJoinModel *row)
{
    return (row->*has)() && (row->*get)();
}

} // namespace

BenutzerBearbeitenDialog::BenutzerBearbeitenDialog(QWidget *parent, BenutzerDialogModus modus, DatabaseContext *ctx,
                                                   BenutzerListeJoinModel *row, int zeile)
    : QDialog(parent)
    , ctx(ctx)
    , zeilenModell(modus == M::NEU || !row ? new BenutzerListeJoinModel() : row->clone())
    , zeile(zeile)
    , modus(modus)
{
    warGui = gesetzt(&BenutzerListeJoinModel::hasBenutzerGuiBenutzer, &BenutzerListeJoinModel::getBenutzerGuiBenutzer,
                     zeilenModell.get());
    warWeb = gesetzt(&BenutzerListeJoinModel::hasBenutzerWebBenutzer, &BenutzerListeJoinModel::getBenutzerWebBenutzer,
                     zeilenModell.get());
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(erzeugeEingabeWidget(modus));
    layout->addWidget(erzeugeButtonWidget(modus));
    struct Modus
    {
        QString titel;
        const char *name;
    };
    const Modus modi[] = {{tr("Neuen Benutzer anlegen"), "NEU"},
                          {tr("Informationen zum Benutzer"), "ANSEHEN"},
                          {tr("Passwort Aendern"), "BEARBEITEN_PASSWORT"},
                          {tr("Benutzer bearbeiten"), "BEARBEITEN"}};
    const Modus &m = modi[int(modus)];
    setWindowTitle(m.titel);
    log(QStringLiteral("Dialog"), QStringLiteral("Oeffne BenutzerBearbeitenDialog im Modus ") + QLatin1String(m.name));
}

BenutzerBearbeitenDialog::~BenutzerBearbeitenDialog()
{
    // The mapper goes before the row it shows.
    delete mapper;
}

void BenutzerBearbeitenDialog::log(const QString &kategorie, const QString &text)
{
    ctx->log(kategorie, kOrt, 7, text);
}

QWidget *BenutzerBearbeitenDialog::erzeugeEingabeWidget(BenutzerDialogModus modus)
{
    auto *eingabe = new QWidget(this);
    auto *grid = new QGridLayout(eingabe);
    // The two field columns share the room; a password of 20 characters stays readable.
    for (int spalte : {1, 3}) {
        grid->setColumnMinimumWidth(spalte, 160);
        grid->setColumnStretch(spalte, 1);
    }
    mapper = new QDataWidgetMapper(this);
    mapper->setModel(zeilenModell.get());
    mapper->setOrientation(Qt::Vertical);
    mapper->setItemDelegate(new QItemDelegate(this));
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    const bool neu = modus == M::NEU;
    const bool daten = neu || modus == M::BEARBEITEN;
    auto fabrik = std::make_unique<BenutzerAttributeWidgetFactory>();

    QLineEdit *name = fabrik->createBenutzernameEditor(neu);
    mapper->addMapping(name, BL::benutzerBenutzername);
    grid->addWidget(fabrik->createBenutzernameLabel(), 0, 0);
    grid->addWidget(name, 0, 1);

    passwort = fabrik->createPasswordEditor(modus != M::ANSEHEN, neu);
    passwortWiederholung = fabrik->createPasswordEditor(modus != M::ANSEHEN, neu);
    passwort->setText(QString());
    passwortWiederholung->setText(QString());
    grid->addWidget(fabrik->createPasswordLabel(), 1, 0);
    grid->addWidget(passwort, 1, 1);
    grid->addWidget(fabrik->createPasswordWiederholungLabel(), 1, 2);
    grid->addWidget(passwortWiederholung, 1, 3);

    auto *gui = new QCheckBox();
    auto *web = new QCheckBox();
    gui->setEnabled(daten);
    web->setEnabled(daten);
    mapper->addMapping(gui, BL::benutzerGuiBenutzer);
    mapper->addMapping(web, BL::benutzerWebBenutzer);
    grid->addWidget(erzeugeLabel(tr("Anmeldeberechtigt für GUI")), 2, 0);
    grid->addWidget(gui, 2, 1);
    grid->addWidget(erzeugeLabel(tr("Anmeldeberechtigt für Web")), 2, 2);
    grid->addWidget(web, 2, 3);

    const auto mitgliedsFeld = [&](int attribut) {
        QLineEdit *edit = erzeugeLineEdit(false, 50);
        mapper->addMapping(edit, attribut);
        return edit;
    };
    auto *waehlen = new QPushButton(tr("&Mitglied waehlen"));
    auto *entfernen = new QPushButton(tr("Mitglied &entfernen"));
    waehlen->setEnabled(daten);
    entfernen->setEnabled(daten);
    connect(waehlen, &QPushButton::clicked, this, &BenutzerBearbeitenDialog::waehleMitglied);
    connect(entfernen, &QPushButton::clicked, this, &BenutzerBearbeitenDialog::entferneMitglied);
    grid->addWidget(erzeugeLabel(tr("Mitgliedsnummer")), 3, 0);
    grid->addWidget(mitgliedsFeld(BL::mitgliedMitgliedsNummerKomplett), 3, 1);
    grid->addWidget(waehlen, 3, 2);
    grid->addWidget(entfernen, 3, 3);
    grid->addWidget(erzeugeLabel(tr("Vorname")), 4, 0);
    grid->addWidget(mitgliedsFeld(BL::mitgliedVorname), 4, 1);
    grid->addWidget(erzeugeLabel(tr("Nachname")), 4, 2);
    grid->addWidget(mitgliedsFeld(BL::mitgliedNachname), 4, 3);
    mapper->toFirst();
    return eingabe;
}

QWidget *BenutzerBearbeitenDialog::erzeugeButtonWidget(BenutzerDialogModus modus)
{
    auto *knoepfe = new QWidget();
    auto *grid = new QGridLayout(knoepfe);
    if (modus != M::ANSEHEN) {
        auto *speichern =
            new QPushButton(modus == M::NEU ? tr("Neuen Benutzer &speichern") : tr("Aenderungen &speichern"));
        connect(speichern, &QPushButton::clicked, this, &BenutzerBearbeitenDialog::schliessenUndSpeichern);
        grid->addWidget(speichern, 0, 0);
    }
    auto *schliessen = new QPushButton(modus == M::ANSEHEN ? tr("S&chliessen") : tr("Abbre&chen"));
    connect(schliessen, &QPushButton::clicked, this, &BenutzerBearbeitenDialog::schliessenOhneSpeichern);
    grid->addWidget(schliessen, 0, 3);
    return knoepfe;
}

void BenutzerBearbeitenDialog::schliessenOhneSpeichern()
{
    log(QStringLiteral("Dialog"), QStringLiteral("Aufruf von Schliessen ohne Speichern"));
    reject();
}

void BenutzerBearbeitenDialog::waehleMitglied()
{
    std::unique_ptr<Mitglied> mitglied(MitgliederSucheDialog::waehleMitglied(this, ctx, nullptr));
    if (!mitglied)
        return;
    zeilenModell->setBenutzerMitglied(mitglied->getId());
    BenutzerListeJoinController::fillMitglied(zeilenModell.get(), mitglied.get());
}

void BenutzerBearbeitenDialog::entferneMitglied()
{
    zeilenModell->setBenutzerMitgliedNull();
    const Mitglied keines;
    BenutzerListeJoinController::fillMitglied(zeilenModell.get(), &keines);
}

bool BenutzerBearbeitenDialog::verweigere(const QString &kurz, const QString &titel, const QString &text)
{
    if (!kurz.isEmpty())
        log(QStringLiteral("Fehlermeldung"), kurz);
    DialogSeam::critical(this, titel, text);
    return false;
}

bool BenutzerBearbeitenDialog::pruefe()
{
    BenutzerListeJoinModel *z = zeilenModell.get();
    const QString name = z->hasBenutzerBenutzername() ? z->getBenutzerBenutzername() : QString();
    if (name.isEmpty())
        return verweigere(QStringLiteral("Kein Benutzername angegeben."), tr("Kein Benutzername angegeben"),
                          tr("Das Feld Benutzername wurde nicht ausgefuellt.  Es wird aber benoetigt."));
    if (name.size() > 12)
        return verweigere(QStringLiteral("Benutzername zu lang"), tr("Benutzername zu lang"),
                          tr("Der Benutzername darf hoechstens 12 Zeichen lang sein."));
    // Only a name that can be an account name: it reaches the account statements unquoted.
    try {
        BenutzerHelper::pruefeBenutzername(name);
    } catch (const PersistenceException &e) {
        return verweigere(e.getTitle(), e.getTitle(), e.getText());
    }
    const QString eins = passwort->text();
    const QString zwei = passwortWiederholung->text();
    const bool eingegeben = !eins.isEmpty() || !zwei.isEmpty();
    if (eingegeben && eins != zwei)
        return verweigere(QStringLiteral("Passworteingaben stimmen nicht ueberein."),
                          tr("Passworteingaben stimmen nicht ueberein."),
                          tr("Die beiden Eingaben des Passworts stimmen nicht ueberein. "));
    if (eingegeben)
        z->setBenutzerPassword(eins);
    if (!eingegeben && modus == M::NEU)
        return verweigere(QString(), tr("Passworteingaben leer"),
                          tr("Benutzer können nicht ohne Passwort angelegt werden."));
    // Changing the password without one would only grant the privileges anew.
    if (!eingegeben && modus == M::BEARBEITEN_PASSWORT)
        return verweigere(QString(), tr("Passworteingaben leer"),
                          tr("Bitte geben Sie das neue Passwort in beide Felder ein."));
    // An exact lookup: the name of another user blocks, the user's own does not.
    const std::vector<Benutzer *> gefunden = BenutzerController().findExact(ctx, {{QStringLiteral("benutzername"), name}});
    const bool eigener = gefunden.size() == 1 && z->hasBenutzerId() && gefunden[0]->getId() == z->getBenutzerId();
    const bool frei = gefunden.empty() || eigener;
    for (Benutzer *b : gefunden)
        delete b;
    if (!frei)
        return verweigere(QStringLiteral("Benutzername schon vergeben"), tr("Benutzername schon vergeben"),
                          tr("Es gibt schon einen Benutzer mit dem angegebenen Namen.  Bitte waehlen Sie einen anderen "
                             "Benutzernamen."));
    return true;
}

void BenutzerBearbeitenDialog::schliessenUndSpeichern()
{
    mapper->submit();
    runGuarded(this, [this] {
        log(QStringLiteral("Dialog"), QStringLiteral("Aufruf von Schliessen und Speichern"));
        if (!pruefe()) {
            log(QStringLiteral("Dialog"), QStringLiteral("==> Pruefung fehlgeschlagen."));
            return;
        }
        log(QStringLiteral("Dialog"), QStringLiteral("==> Pruefung erfolgreich"));
        std::unique_ptr<Benutzer> benutzer(BenutzerListeJoinController::extractBenutzer(zeilenModell.get()));
        const bool neu = !benutzer->hasId();

        // The account first; it never runs inside a transaction. An account this save creates goes
        // again when a later step fails: no account without its row.
        const bool mitPasswort = !passwort->text().isEmpty() || !passwortWiederholung->text().isEmpty();
        bool kontoAngelegt = false;
        try {
            if (mitPasswort) {
                BenutzerHelper::aktualisiereDatenbankBenutzer(ctx, benutzer.get(), modus == M::BEARBEITEN_PASSWORT,
                                                              &kontoAngelegt);
                const bool flagsGeaendert = (benutzer->hasGuiBenutzer() && benutzer->getGuiBenutzer()) != warGui
                                            || (benutzer->hasWebBenutzer() && benutzer->getWebBenutzer()) != warWeb;
                // An account that was there keeps its grants otherwise: they follow the flags now.
                if ((modus == M::NEU && !kontoAngelegt) || (modus == M::BEARBEITEN && flagsGeaendert))
                    BenutzerHelper::aktualisierePrivilegien(ctx, benutzer.get());
            } else {
                BenutzerHelper::aktualisierePrivilegien(ctx, benutzer.get());
            }
            zeilenModell->setBenutzerPasswordNull();
            benutzer->setPasswordNull();
            if (modus != M::BEARBEITEN_PASSWORT) {
                BenutzerController().save(ctx, benutzer.get());
                zeilenModell->setBenutzerId(benutzer->getId());
            }
        } catch (...) {
            zeilenModell->setBenutzerPasswordNull();
            if (kontoAngelegt) {
                try {
                    BenutzerHelper::loescheDatenbankKonto(ctx, benutzer.get());
                } catch (const PersistenceException &) {
                    // The first failure is what the user sees.
                }
            }
            throw;
        }

        const QString name = benutzer->hasBenutzername() ? benutzer->getBenutzername()
                                                         : QStringLiteral("(ohne Benutzername)");
        if (neu) {
            log(QStringLiteral("Benutzer"), QStringLiteral("Sende Signal neuerBenutzerHinzugefuegt fuer Benutzer ") + name);
            emit neuerBenutzerHinzugefuegt(zeilenModell.get());
        } else {
            log(QStringLiteral("Benutzer"), QStringLiteral("Sende Signal benutzerWurdeBearbeitet fuer Benutzer ") + name
                                                + QStringLiteral(" und Zeile ") + QString::number(zeile));
            emit benutzerWurdeBearbeitet(zeilenModell.get(), zeile);
        }
        accept();
    });
}
