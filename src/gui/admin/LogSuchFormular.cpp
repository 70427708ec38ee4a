#include "LogSuchFormular.h"

#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "QueryConditionStrategy.h"
#include "Session.h"
#include "SessionChooseDialog.h"

#include <QAbstractItemModel>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QItemDelegate>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LogSuchFormular::LogSuchFormular(QWidget *parent, DatabaseContext *ctx, QAbstractItemModel *suchModell,
                                 const LogSuchArt &art)
    : QWidget(parent)
    , ctx(ctx)
    , art(art)
    , suchModell(suchModell)
    , dataMapper(new QDataWidgetMapper())
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QWidget();
    formGrid = new QGridLayout(form);
    formGrid->setColumnMinimumWidth(1, 150);
    formGrid->setColumnMinimumWidth(3, 150);
    formGrid->setColumnMinimumWidth(4, 40);
    formGrid->setColumnMinimumWidth(6, 80);
    formGrid->setColumnMinimumWidth(7, 80);
    formGrid->setColumnStretch(6, 2);
    formGrid->setColumnStretch(7, 2);
    layout->addWidget(form);
    dataMapper->setModel(suchModell);
    dataMapper->setOrientation(Qt::Vertical);
    dataMapper->setItemDelegate(new QItemDelegate(this));
    dataMapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
}

LogSuchFormular::~LogSuchFormular()
{
    delete dataMapper;
    delete suchModell;
}

QGridLayout *LogSuchFormular::grid() const
{
    return formGrid;
}

QDataWidgetMapper *LogSuchFormular::mapper() const
{
    return dataMapper;
}

QLineEdit *LogSuchFormular::feld(const QString &label, int zeile, int spalte, int spannweite, int maxLaenge,
                                 int attribut)
{
    QLineEdit *edit = erzeugeLineEdit(true, maxLaenge);
    formGrid->addWidget(erzeugeLabel(label), zeile, spalte);
    formGrid->addWidget(edit, zeile, spalte + 1, 1, spannweite);
    dataMapper->addMapping(edit, attribut);
    if (!benutzerFeld)
        benutzerFeld = edit;
    return edit;
}

void LogSuchFormular::sessionZeile()
{
    sessionFeld = erzeugeLineEdit(false, 100);
    auto *waehlen = new QPushButton(tr("Session &Waehlen"));
    waehlen->setAutoDefault(false);
    connect(waehlen, &QPushButton::clicked, this, &LogSuchFormular::chooseSession);
    formGrid->addWidget(erzeugeLabel(tr("Session")), 1, 0);
    formGrid->addWidget(sessionFeld, 1, 1, 1, 7);
    formGrid->addWidget(waehlen, 1, 8);
}

void LogSuchFormular::fertig()
{
    dataMapper->toFirst();
    auto *knoepfe = new QWidget();
    auto *reihe = new QGridLayout(knoepfe);
    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Suche &zuruecksetzen"));
    auto *loeschenButton = new QPushButton(tr("&Löschen"));
    for (QPushButton *knopf : {suchen, zuruecksetzen, loeschenButton})
        knopf->setAutoDefault(false);
    // The empty columns 0 and 1 take the room, the buttons keep their size on the right.
    reihe->setColumnStretch(0, 1);
    reihe->setColumnStretch(1, 1);
    reihe->addWidget(suchen, 0, 2);
    reihe->addWidget(zuruecksetzen, 0, 3);
    reihe->addWidget(loeschenButton, 0, 4);
    connect(suchen, &QPushButton::clicked, this, &LogSuchFormular::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &LogSuchFormular::setzeSuchfelderZurueck);
    connect(loeschenButton, &QPushButton::clicked, this, &LogSuchFormular::loeschen);
    layout()->addWidget(knoepfe);
    aktualisiereSessionText();
    setFocusPolicy(Qt::StrongFocus);
}

void LogSuchFormular::log(const QString &kategorie, const QString &ort, const QString &text)
{
    ctx->log(kategorie, ort, 7, text);
}

void LogSuchFormular::setzeFokus()
{
    benutzerFeld->setFocus(Qt::OtherFocusReason);
}

int LogSuchFormular::pruefeUndSuche()
{
    dataMapper->submit();
    // The strategies are made only for a search that runs: the controller deletes them.
    if (!pruefeSuchBereiche(this, ctx, QLatin1String(art.pruefOrt), art.klasse, suchModell, art.bereiche))
        return -1;
    std::map<int, QueryConditionStrategy *> strategien;
    for (int attribut : art.praefixFelder)
        strategien[attribut] = new StringQueryConditionStrategy(QStringLiteral("%"));
    const int treffer = sucheZeilen(strategien);
    if (art.trefferLoggen)
        log(QStringLiteral("Dialog"), QLatin1String(art.klasse),
            QStringLiteral("==> Pruefung erfolgreich, ") + QString::number(treffer) + QStringLiteral(" Treffer"));
    return treffer;
}

void LogSuchFormular::suche()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Dialog"), QLatin1String(art.klasse), QStringLiteral("Aufruf von Suche"));
        if (pruefeUndSuche() >= 0)
            meldeGefunden();
    });
}

void LogSuchFormular::loeschen()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Dialog"), QLatin1String(art.klasse), QStringLiteral("Aufruf von Loeschen"));
        const int anzahl = pruefeUndSuche();
        if (anzahl < 0)
            return;
        const auto antwort = DialogSeam::question(
            this, tr("Wirklich loeschen?"),
            tr("Wollen Sie wirklich gemaess der Selektion in den Suchfeldern %1 Logeintraege loeschen?  Bitte "
               "beachten Sie:\n\nFalls keine Suchkriterien angegeben sind, werden ALLE Logeintraege geloescht.\nDie "
               "Loeschung der Logeintraege kann NICHT RUECKGÄNGIG gemacht werden.")
                .arg(anzahl),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort != QMessageBox::Yes) {
            verwirfGefunden();
            return;
        }
        leere();
        meldeLoeschung();
    });
}

void LogSuchFormular::setzeSuchfelderZurueck()
{
    log(QStringLiteral("Dialog"), QLatin1String(art.klasse), QStringLiteral("Aufruf von Setze Suchfelder Zurueck"));
    leere();
}

void LogSuchFormular::leere()
{
    for (int zeile = 0; zeile < suchModell->rowCount(); ++zeile)
        suchModell->setData(suchModell->index(zeile, 0), QVariant(), Qt::EditRole);
    // A choice whose criterion is gone is not shown as if it still applied.
    session.reset();
    aktualisiereSessionText();
    verwirfAuswahl();
}

void LogSuchFormular::verwirfAuswahl()
{
}

void LogSuchFormular::chooseSession()
{
    log(QStringLiteral("Dialog"), QLatin1String(art.sessionOrt), QStringLiteral("Aufruf von Choose Session"));
    std::unique_ptr<std::vector<Session *>> wahl(SessionChooseDialog::chooseSession(this, ctx));
    if (!wahl)
        return;
    const QModelIndex kriterium = suchModell->index(art.sessionAttribut, 0);
    if (wahl->empty()) {
        session.reset();
        suchModell->setData(kriterium, QVariant(), Qt::EditRole);
    } else {
        session.reset(wahl->front());
        suchModell->setData(kriterium, session->getId(), Qt::EditRole);
    }
    aktualisiereSessionText();
}

void LogSuchFormular::aktualisiereSessionText()
{
    sessionFeld->setText(::sessionZeile(session.get(), {tr("Benutzer "), tr("(ohne Benutzername)"),
                                                      tr("(ohne Rechnername)"), tr("(ohne Beginn-Zeitstempel)")}));
}

void LogSuchFormular::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return)
        suche();
    else
        QWidget::keyPressEvent(event);
}
