/*
 * Lets the user pick one session, or explicitly none, from the results of an embedded
 * SessionSearchWidget shown in a SessionList. A successful search refills the list and marks it
 * current. Any edit of the search fields marks it stale, and Return then searches again instead of
 * choosing. Choosing stores the list's own row in gewaehlt, accepts and emits sessionChosen.
 * chooseSession wraps the whole run and hands back a copy, because deleting the dialog takes the
 * rows with it.
 */
#include "SessionChooseDialog.h"

#include "DatabaseContext.h"
#include "LogListen.h"
#include "Session.h"
#include "SessionSearchWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

std::vector<Session *> *SessionChooseDialog::chooseSession(QWidget *parent, DatabaseContext *ctx)
{
    // The dialog is created and deleted here, so exec blocks until a button, a double click or a
    // key closes it.
    auto *dialog = new SessionChooseDialog(parent, ctx);
    std::vector<Session *> *ergebnis = nullptr;
    // Only an accepted run yields a vector. Abbrechen and Escape go through close, which does not
    // accept, so the result stays null.
    if (dialog->exec() == QDialog::Accepted) {
        ergebnis = new std::vector<Session *>();
        // A copy: the list's rows go with the dialog.
        if (Session *session = dialog->getChosenSession())
            ergebnis->push_back(session->clone());
    }
    delete dialog;
    return ergebnis;
}

SessionChooseDialog::SessionChooseDialog(QWidget *parent, DatabaseContext *ctx)
    : QDialog(parent)
    , ctx(ctx)
{
    resize(900, 700);
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    auto *suchBox = new QGroupBox(tr("Session auswaehlen"));
    auto *suchLayout = new QVBoxLayout(suchBox);
    suche = new SessionSearchWidget(this, ctx);
    suchLayout->addWidget(suche);
    layout->addWidget(suchBox);

    auto *listenBox = new QGroupBox(tr("Gefundene Sessions, bitte eine davon auswaehlen"));
    auto *listenLayout = new QVBoxLayout(listenBox);
    liste = new SessionList(ctx);
    listenLayout->addWidget(liste);
    layout->addWidget(listenBox);

    auto *knoepfe = new QHBoxLayout();
    auswaehlenButton = new QPushButton(tr("Aus&waehlen"));
    keineButton = new QPushButton(tr("&Keine auswaehlen"));
    auto *abbrechen = new QPushButton(tr("Abbre&chen"));
    knoepfe->addWidget(auswaehlenButton);
    knoepfe->addWidget(keineButton);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);

    setWindowTitle(tr("Session auswaehlen"));
    // Runs before any search, so Auswaehlen starts disabled; keineButton has no enable rule and
    // stays usable.
    aktualisiereButtons();
    setMinimumWidth(800);
    suche->setzeFokus();

    connect(suche, &SessionSearchWidget::searchFieldsEdited, this, &SessionChooseDialog::searchFieldsEdited);
    connect(suche, &SessionSearchWidget::sucheErfolgreich, this, &SessionChooseDialog::sucheErfolgreich);
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SessionChooseDialog::selectionChanged);
    connect(liste, &SessionList::doubleClicked, this, &SessionChooseDialog::sessionDoubleClick);
    connect(auswaehlenButton, &QPushButton::clicked, this, &SessionChooseDialog::closeAndChooseSession);
    connect(keineButton, &QPushButton::clicked, this, &SessionChooseDialog::closeAndChooseNoSession);
    connect(abbrechen, &QPushButton::clicked, this, &SessionChooseDialog::schliesse);
    log(QStringLiteral("Oeffne SessionChooseDialog"));
}

Session *SessionChooseDialog::getChosenSession() const
{
    return gewaehlt;
}

void SessionChooseDialog::log(const QString &text)
{
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("SessionChooseDialog"), 7, text);
}

void SessionChooseDialog::aktualisiereButtons()
{
    // Auswaehlen is enabled and the default button only while exactly one row is selected; with
    // none or several selected it is off.
    const bool eine = liste->isOneRowSelected();
    auswaehlenButton->setEnabled(eine);
    auswaehlenButton->setDefault(eine);
}

void SessionChooseDialog::searchFieldsEdited()
{
    listeAktuell = false;
}

void SessionChooseDialog::closeAndChooseSession()
{
    log(QStringLiteral("Aufruf von Close And Choose Session"));
    // Double clicks and Return reach this method without the button's enable state, so the
    // selection is checked again here.
    if (!liste->isOneRowSelected())
        return;
    gewaehlt = liste->getListRow(liste->getSelectedRow());
    accept();
    // The signal follows accept, so gewaehlt is already set when a receiver asks getChosenSession.
    emit sessionChosen(gewaehlt);
}

void SessionChooseDialog::closeAndChooseNoSession()
{
    log(QStringLiteral("Aufruf von Close And Choose No Session"));
    gewaehlt = nullptr;
    accept();
    emit sessionChosen(nullptr);
}

void SessionChooseDialog::schliesse()
{
    log(QStringLiteral("Aufruf von Schliesse"));
    close();
}

void SessionChooseDialog::selectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void SessionChooseDialog::sessionDoubleClick(Session *, int)
{
    closeAndChooseSession();
}

void SessionChooseDialog::sucheErfolgreich(std::vector<Session *> sessions)
{
    liste->refillKeepingMark([&] {
        listeAktuell = true;
        // The chosen row goes with the old rows.
        gewaehlt = nullptr;
        liste->setSessionList(std::move(sessions));
    });
}

void SessionChooseDialog::keyPressEvent(QKeyEvent *event)
{
    // The list sees every key first, so arrow keys move its selection. For Escape and Return its
    // answer is ignored and the dialog's own handling follows.
    const bool genommen = liste->handleNavigationKey(event);
    if (event->key() == Qt::Key_Escape) {
        schliesse();
        return;
    }
    if (event->key() == Qt::Key_Return) {
        // After typing, the first Return runs the search. Only a Return on an unchanged, current
        // list chooses the selected row.
        if (listeAktuell)
            closeAndChooseSession();
        else
            suche->suche();
        return;
    }
    if (!genommen)
        QDialog::keyPressEvent(event);
}
