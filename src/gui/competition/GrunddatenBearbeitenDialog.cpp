/*
 * Builds the competition and judging session for the form, hands them to
 * GrunddatenBearbeitenWidget and stores them when the user saves. In mode 0 both objects are new,
 * get defaults, and the given club becomes organiser and entitled club. Otherwise the dialog
 * clones the given objects, or loads the competition's one session. The widget clones them once
 * more and works on its own copies. Because of that, the getters and the save both go through the
 * widget, and the dialog's members only hold the objects passed to it.
 */
#include "GrunddatenBearbeitenDialog.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"
#include "Exception.h"
#include "GrunddatenBearbeitenWidget.h"
#include "GuardedCall.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Owned.h"
#include "Transaktion.h"
#include "Verein.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

using controllers::Owned;
using controllers::own;

namespace {

// The log location of every message this dialog writes, including the transaction on saving.
const QString ort = QStringLiteral("GrunddatenBearbeitenDialog");

// Looks up a code by type and name and returns its id. A code that is not found gives an invalid
// QVariant. The looked-up object is deleted on return.
QVariant codeId(CodeManager *codes, const QString &typ, const QString &name)
{
    std::unique_ptr<CodeValue> code(codes->getCodeValue(typ, name));
    return code ? QVariant(code->getId()) : QVariant();
}

} // namespace

GrunddatenBearbeitenDialog::GrunddatenBearbeitenDialog(QWidget *parent, int modus, DatabaseContext *context,
                                                       Wettbewerb *gegeben, Jurierung *gegebeneJurierung,
                                                       Verein *kontextVerein)
    : QDialog(parent)
    , context(context)
    , modus(modus)
{
    CodeManager *codes = context->getCodeManager();
    // Mode 0 creates new objects; every other mode starts from the given competition.
    if (modus == 0) {
        wettbewerb = std::make_unique<Wettbewerb>();
        wettbewerb->setVerein(kontextVerein->getId());
        wettbewerb->setBerechtigterVerein(kontextVerein->getId());
        // Defaults of a new competition: 30 for the wished share of acceptances and 10 pictures to
        // exhibit.
        wettbewerb->setAnteilAnnahmenGewuenscht(30);
        wettbewerb->setAnzahlAuszustellendeBilder(10);
        // Without an ANGELEGT code the status stays unset instead of failing here. The checks in
        // the widget do not test the status.
        if (const QVariant angelegt = codeId(codes, QStringLiteral("WettbewerbsStatus"), QStringLiteral("ANGELEGT"));
            angelegt.isValid())
            wettbewerb->setStatus(angelegt.toLongLong());
        jurierung = std::make_unique<Jurierung>();
        if (const QVariant normal = codeId(codes, QStringLiteral("JurierungsModus"), QStringLiteral("NORMAL"));
            normal.isValid())
            jurierung->setJurierungsModus(normal.toLongLong());
        // Leaves the number of rounds for the user to choose. The widget's checks refuse to save
        // while it is unset.
        jurierung->setAnzahlDurchgaengeNull();
    } else {
        wettbewerb.reset(gegeben->clone());
        if (gegebeneJurierung) {
            jurierung.reset(gegebeneJurierung->clone());
        } else {
            // own takes the found rows over, so they are freed on every path, including when the
            // size check throws.
            Owned<Jurierung> gefunden = own(JurierungController().findByWettbewerb(context, wettbewerb.get()));
            if (gefunden.size() != 1)
                throw Exception(tr("Interner Fehler"), tr("Zum Wettbewerb muss es genau eine Jurierung geben."));
            jurierung = std::move(gefunden.front());
        }
    }
    setModal(true);
    auto *layout = new QVBoxLayout();
    // Editable in every mode except 1. The widget also gets the mode, because it allows the
    // session's mode and number of rounds to be chosen only in mode 0.
    grunddatenWidget = new GrunddatenBearbeitenWidget(this, modus != 1, context, wettbewerb.get(), jurierung.get(), modus);
    layout->addWidget(grunddatenWidget);
    layout->addWidget(erzeugeButtons(modus));
    setLayout(layout);
    const char *modusText = modus == 0 ? "NEU" : modus == 1 ? "ANSEHEN" : "BEARBEITEN";
    setWindowTitle(modus == 0 ? tr("Neuen Wettbewerb anlegen")
                              : modus == 1 ? tr("Grunddaten ansehen") : tr("Grunddaten bearbeiten"));
    log(QStringLiteral("Oeffne GrunddatenBearbeitenDialog im Modus ") + QString::fromLatin1(modusText));
    grunddatenWidget->setzeFokus();
    setMinimumWidth(800);
}

GrunddatenBearbeitenDialog::~GrunddatenBearbeitenDialog() = default;

Wettbewerb *GrunddatenBearbeitenDialog::getWettbewerb()
{
    return grunddatenWidget->getWettbewerb();
}

Jurierung *GrunddatenBearbeitenDialog::getJurierung()
{
    return grunddatenWidget->getJurierung();
}

QWidget *GrunddatenBearbeitenDialog::erzeugeButtons(int modus)
{
    auto *buttons = new QWidget();
    auto *layout = new QGridLayout(buttons);
    // Viewing has no save button.
    if (modus != 1) {
        auto *speichern = new QPushButton(modus == 0 ? tr("Neuen Wettbewerb &speichern") : tr("Aenderungen &speichern"));
        connect(speichern, &QPushButton::clicked, this, &GrunddatenBearbeitenDialog::schliessenUndSpeichern);
        layout->addWidget(speichern, 0, 0);
    }
    auto *zweiter = new QPushButton(modus == 1 ? tr("S&chliessen") : tr("Abbre&chen"));
    // In mode 2 the second button is shown but disabled. It is connected only in modes 0, 1 and 3.
    if (modus == 2)
        zweiter->setEnabled(false);
    else
        connect(zweiter, &QPushButton::clicked, this, &GrunddatenBearbeitenDialog::schliessenOhneSpeichern);
    layout->addWidget(zweiter, 0, 3);
    return buttons;
}

void GrunddatenBearbeitenDialog::schliessenOhneSpeichern()
{
    log(QStringLiteral("Aufruf von Schliessen Ohne Speichern"));
    reject();
}

void GrunddatenBearbeitenDialog::schliessenUndSpeichern()
{
    // The steps run inside runGuarded. accept is reached only if no step before it throws.
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Schliessen und Speichern"));
        // Editor values must go into the widget's objects first, because the checks read those
        // objects, not the editors.
        grunddatenWidget->uebernehmeEingaben();
        // A failed check has already shown its message, so the dialog stays open for a correction.
        if (!grunddatenWidget->pruefeEingaben())
            return;
        log(QStringLiteral("==> Pruefung erfolgreich"));
        Wettbewerb *w = grunddatenWidget->getWettbewerb();
        Jurierung *j = grunddatenWidget->getJurierung();
        if (modus == 0) {
            // The competition never without its judging session: both rows or neither.
            inEinerTransaktion(context, QStringLiteral("Fehlermeldung"), ort, {w, j}, [&] {
                WettbewerbController().save(context, w);
                // The session needs the competition's id, which exists only after the competition
                // is saved, so these steps cannot be reordered.
                j->setWettbewerb(w->getId());
                JurierungController().save(context, j);
            });
        } else {
            // An edit stores only the competition. Outside mode 0 the only session fields the form
            // binds are disabled.
            WettbewerbController().save(context, w);
        }
        // Emitted before accept, while the widget and its competition still exist.
        emit wettbewerbWurdeBearbeitet(w);
        accept();
    });
}

void GrunddatenBearbeitenDialog::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), ort, 7, text);
}
