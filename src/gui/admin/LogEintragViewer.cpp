/*
 * Builds each read-only viewer from a ViewerArt table. createForm lays out a label and a widget
 * for each field, and setRow binds the shown row through a QDataWidgetMapper and fills the time
 * fields by hand. The step slots ask the list for another row and hand it to setRow. feldWidgets
 * runs parallel to the table's fields, so setRow and showTimeStamps find a field's widget by its
 * index alone. The three tables differ in fields, width, whether a session button appears and
 * whether the viewer deletes the rows it shows; the three dialog classes only pick their table.
 */
#include "LogEintragViewer.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "EventLogListeJoinController.h"
#include "EventLogListeJoinModel.h"
#include "FormHelpers.h"
#include "LogListen.h"
#include "QueryLogListeJoinController.h"
#include "QueryLogListeJoinModel.h"
#include "Session.h"

#include <QCoreApplication>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

using EL = EventLogListeJoinModel::Row;
using QL = QueryLogListeJoinModel::Row;
using SE = Session::Row;
using F = ViewerFeld;

// These static_casts hold only because EventLogViewDialog is handed EventLogListeJoinModel rows
// and QueryLogViewDialog QueryLogListeJoinModel rows, and each table points at the function that
// matches its own rows.
Session *eventLogSession(const QAbstractListModel *row)
{
    return EventLogListeJoinController::extractSession(static_cast<const EventLogListeJoinModel *>(row));
}

Session *queryLogSession(const QAbstractListModel *row)
{
    return QueryLogListeJoinController::extractSession(static_cast<const QueryLogListeJoinModel *>(row));
}

// clang-format off
const ViewerArt kEventLogViewer{"EventLogViewDialog", QT_TRANSLATE_NOOP("EventLogViewDialog", "Logeintrag ansehen"), 750,
    QT_TRANSLATE_NOOP("EventLogViewDialog", "Zehn Eintraeger v&or"), "Aufruf von Close Without Store", {
    {0, 0, QT_TRANSLATE_NOOP("EventLogViewDialog", "Id"),                    F::Zeile,       EL::eventLogId,             10,  false},
    {1, 0, QT_TRANSLATE_NOOP("EventLogViewDialog", "Benutzer"),              F::Zeile,       EL::sessionBenutzername,    100, false},
    {1, 2, QT_TRANSLATE_NOOP("EventLogViewDialog", "Rechner"),               F::Zeile,       EL::sessionHostname,        100, false},
    {2, 0, QT_TRANSLATE_NOOP("EventLogViewDialog", "Kategorie"),             F::Zeile,       EL::categoryName,           100, false},
    {2, 2, QT_TRANSLATE_NOOP("EventLogViewDialog", "Level"),                 F::Zeile,       EL::eventLogLevel,          10,  false},
    {3, 0, QT_TRANSLATE_NOOP("EventLogViewDialog", "Zeitstempel"),           F::Zeitstempel, EL::eventLogExecution_tist, 20,  false},
    {3, 2, QT_TRANSLATE_NOOP("EventLogViewDialog", "Logeintrag importiert"), F::Importzeit,  EL::eventLogImport_tist,    20,  false},
    {4, 0, QT_TRANSLATE_NOOP("EventLogViewDialog", "Code-Standort"),         F::Zeile,       EL::eventLogLocation,       100, true},
    {5, 0, QT_TRANSLATE_NOOP("EventLogViewDialog", "Text"),                  F::Textbox,     EL::eventLogText,           0,   true},
}, eventLogSession, true};

// Query-log rows stay the list's, so besitztZeile is false here, while the event-log table above
// sets it because that viewer is handed its row and deletes it.
const ViewerArt kQueryLogViewer{"QueryLogViewDialog", QT_TRANSLATE_NOOP("QueryLogViewDialog", "Logeintrag ansehen"), 750,
    QT_TRANSLATE_NOOP("QueryLogViewDialog", "Zehn Eintraege v&or"), "Aufruf von closeWithoutStore", {
    {0, 0, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Id"),                    F::Zeile,       QL::queryLogId,             10,  false},
    {1, 0, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Benutzer"),              F::Zeile,       QL::sessionBenutzername,    100, false},
    {1, 2, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Rechner"),               F::Zeile,       QL::sessionHostname,        100, false},
    {2, 0, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Zeitstempel"),           F::Zeitstempel, QL::queryLogExecution_tist, 20,  false},
    {2, 2, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Logeintrag importiert"), F::Importzeit,  QL::queryLogImport_tist,    20,  false},
    {3, 0, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Abfrage-Art"),           F::Abfrageart,  QL::queryLogQueryType,      0,   false},
    {3, 2, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Anzahl Datensaetze"),    F::Zeile,       QL::queryLogNumberOfRows,   10,  false},
    {4, 0, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Code-Standort"),         F::Zeile,       QL::queryLogLocation,       100, true},
    {5, 0, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Tabellen"),              F::Zeile,       QL::queryLogEntities,       100, true},
    {6, 0, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Extra-Info"),            F::Zeile,       QL::queryLogInfo,           100, true},
    {7, 0, QT_TRANSLATE_NOOP("QueryLogViewDialog", "Abfrage"),               F::Textbox,     QL::queryLogQuery,          0,   true},
}, queryLogSession, false};

// Sessions have no further session to open, so extractSession is null and createButtons leaves the
// session button out; besitztZeile is false because the row stays the caller's.
const ViewerArt kSessionViewer{"SessionViewDialog", QT_TRANSLATE_NOOP("SessionViewDialog", "Session ansehen"), 600,
    QT_TRANSLATE_NOOP("SessionViewDialog", "Zehn Eintraege v&or"), "Aufruf von closeWithoutStore", {
    {0, 0, QT_TRANSLATE_NOOP("SessionViewDialog", "Id"),                 F::Zeile,       SE::id,               10,  false},
    {0, 2, QT_TRANSLATE_NOOP("SessionViewDialog", "Benutzer"),           F::Zeile,       SE::benutzername,     50,  false},
    {1, 0, QT_TRANSLATE_NOOP("SessionViewDialog", "Rechner"),            F::Zeile,       SE::hostname,         255, false},
    {1, 2, QT_TRANSLATE_NOOP("SessionViewDialog", "Verbindung zu"),      F::Zeile,       SE::connectionURL,    255, false},
    {2, 0, QT_TRANSLATE_NOOP("SessionViewDialog", "Gestartet"),          F::Zeitstempel, SE::start_tist,       30,  false},
    {2, 2, QT_TRANSLATE_NOOP("SessionViewDialog", "Beendet"),            F::Zeitstempel, SE::end_tist,         30,  false},
    {3, 0, QT_TRANSLATE_NOOP("SessionViewDialog", "Betriebssystem"),     F::Zeile,       SE::ostype,           30,  false},
    {3, 2, QT_TRANSLATE_NOOP("SessionViewDialog", "Version"),            F::Zeile,       SE::osversion,        30,  false},
    {4, 0, QT_TRANSLATE_NOOP("SessionViewDialog", "Rückgabewert"),       F::Zeile,       SE::retCode,          30,  false},
    {4, 2, QT_TRANSLATE_NOOP("SessionViewDialog", "Meldung"),            F::Zeile,       SE::retMessage,       30,  false},
    {5, 0, QT_TRANSLATE_NOOP("SessionViewDialog", "Datenmodellversion"), F::Zeile,       SE::dataModelVersion, 30,  false},
    {5, 2, QT_TRANSLATE_NOOP("SessionViewDialog", "Programmversion"),    F::Zeile,       SE::programVersion,   30,  false},
    {6, 0, QT_TRANSLATE_NOOP("SessionViewDialog", "Generatorversion"),   F::Zeile,       SE::ormicaVersion,    30,  false},
    {6, 2, QT_TRANSLATE_NOOP("SessionViewDialog", "Importiert"),         F::Importzeit,  SE::import_tist,      30,  false},
}, nullptr, false};
// clang-format on

} // namespace

// createForm must run before setRow, which maps into the mapper and feldWidgets it creates, and
// createButtons before updateButtons, which enables the buttons it stores. art is held by
// reference, so the table must outlive the viewer, as the namespace-level tables do.
LogEintragViewer::LogEintragViewer(QWidget *parent, DatabaseContext *ctx, QAbstractListModel *row,
                                   ZeilenSchritte *liste, const ViewerArt &art)
    : QDialog(parent)
    , art(art)
    , ctx(ctx)
    , liste(liste)
{
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createForm());
    layout->addWidget(createButtons());
    setWindowTitle(text(art.titel));
    setMinimumWidth(art.minBreite);
    // With a null row the form stays empty, because setRow returns before mapping anything or
    // filling the time fields.
    setRow(row);
    updateButtons();
    log(QStringLiteral("Oeffne ") + QLatin1String(art.klasse));
}

LogEintragViewer::~LogEintragViewer()
{
    // The mapper goes before the row it shows.
    delete mapper;
}

// Table strings are translated in the context named by art.klasse, which matches the
// QT_TRANSLATE_NOOP contexts of each table; the fixed button labels use tr() in this class's own
// context instead.
QString LogEintragViewer::text(const char *source) const
{
    return QCoreApplication::translate(art.klasse, source);
}

void LogEintragViewer::log(const QString &text)
{
    ctx->log(QStringLiteral("Dialog"), QLatin1String(art.klasse), 7, text);
}

QWidget *LogEintragViewer::createForm()
{
    auto *form = new QWidget();
    auto *grid = new QGridLayout(form);
    // Vertical orientation maps the model's rows to widgets, so each field's attribute is a row
    // index of the one-column list model, and toFirst in setRow selects that single column.
    // ManualSubmit means nothing is ever written back to the row.
    mapper = new QDataWidgetMapper(this);
    mapper->setOrientation(Qt::Vertical);
    mapper->setItemDelegate(new QItemDelegate(this));
    mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    for (const ViewerFeld &feld : art.felder) {
        QWidget *widget = nullptr;
        QLabel *label = erzeugeLabel(text(feld.label));
        if (feld.art == ViewerFeld::Textbox) {
            auto *box = new QTextEdit();
            box->setReadOnly(true);
            setzeFarbePflicht(box);
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            widget = box;
        } else if (feld.art == ViewerFeld::Abfrageart) {
            auto *box = new CodeValueComboBox(ctx, QStringLiteral("QueryType"));
            box->setEnabled(false);
            widget = box;
        } else {
            // Zeitstempel and Importzeit fields also get a line edit here, and showTimeStamps
            // relies on that when it casts their widgets to QLineEdit.
            widget = erzeugeLineEdit(false, feld.maxLaenge);
        }
        grid->addWidget(label, feld.gridZeile, feld.gridSpalte);
        grid->addWidget(widget, feld.gridZeile, feld.gridSpalte + 1, 1, feld.ueberSpannt ? 3 : 1);
        feldWidgets.push_back(widget);
    }
    return form;
}

QWidget *LogEintragViewer::createButtons()
{
    auto *panel = new QWidget();
    auto *grid = new QGridLayout(panel);
    // Each button calls its slot when clicked; the returned pointer is kept only for the six
    // buttons whose enabled state updateButtons changes.
    const auto button = [&](const QString &beschriftung, int zeile, int spalte, void (LogEintragViewer::*slot)()) {
        auto *b = new QPushButton(beschriftung);
        connect(b, &QPushButton::clicked, this, slot);
        grid->addWidget(b, zeile, spalte);
        return b;
    };
    ersterButton = button(tr("&Erster Eintrag"), 0, 0, &LogEintragViewer::toFirst);
    zehnZurueckButton = button(tr("Zehn Eintraege &zurueck"), 0, 1, &LogEintragViewer::toMinus10);
    vorherigerButton = button(tr("&Vorheriger Eintrag"), 0, 2, &LogEintragViewer::toPrevious);
    // Only tables with an extractSession function get the session button, so the session viewer
    // has none.
    if (art.extractSession)
        button(tr("&Session Ansehen"), 0, 3, &LogEintragViewer::viewSession);
    letzterButton = button(tr("&Letzter Eintrag"), 1, 0, &LogEintragViewer::toLast);
    zehnVorButton = button(text(art.zehnVor), 1, 1, &LogEintragViewer::toPlus10);
    naechsterButton = button(tr("&Naechster Eintrag"), 1, 2, &LogEintragViewer::toNext);
    button(tr("S&chliessen"), 1, 3, &LogEintragViewer::closeWithoutStore);
    return panel;
}

// A null row leaves the shown row and the form as they are, which is what happens when a step
// finds no row. Otherwise the mapping is rebuilt from scratch for the new model; time fields stay
// unmapped and are filled by showTimeStamps.
void LogEintragViewer::setRow(QAbstractListModel *neu)
{
    if (!neu)
        return;
    row = neu;
    mapper->clearMapping();
    mapper->setModel(row);
    for (size_t i = 0; i < art.felder.size(); ++i) {
        const ViewerFeld &feld = art.felder[i];
        // Text boxes bind their plainText property and the query-type box its codeValueId
        // property; line edits bind through their default user property.
        if (feld.art == ViewerFeld::Textbox)
            mapper->addMapping(feldWidgets[i], feld.attribute, "plainText");
        else if (feld.art == ViewerFeld::Abfrageart)
            mapper->addMapping(feldWidgets[i], feld.attribute, "codeValueId");
        else if (feld.art == ViewerFeld::Zeile)
            mapper->addMapping(feldWidgets[i], feld.attribute);
    }
    mapper->toFirst();
    // The owned row is replaced only after the mapper has moved to the new model, so the row being
    // deleted is never the mapper's model. The identity check keeps a row passed in again from
    // being deleted while it is still shown.
    if (art.besitztZeile && eigeneZeile.get() != neu)
        eigeneZeile.reset(neu);
    showTimeStamps();
}

// Time fields are formatted here rather than by the mapper so that they use zeitstempelFormat().
// An invalid value leaves a Zeitstempel field empty and shows "Nicht importiert" in an Importzeit
// field; with no row both count as invalid.
void LogEintragViewer::showTimeStamps()
{
    for (size_t i = 0; i < art.felder.size(); ++i) {
        const ViewerFeld &feld = art.felder[i];
        if (feld.art != ViewerFeld::Zeitstempel && feld.art != ViewerFeld::Importzeit)
            continue;
        auto *edit = static_cast<QLineEdit *>(feldWidgets[i]);
        const QVariant wert = row ? row->data(row->index(feld.attribute), Qt::DisplayRole) : QVariant();
        if (wert.isValid())
            edit->setText(wert.toDateTime().toString(zeitstempelFormat()));
        else
            edit->setText(feld.art == ViewerFeld::Importzeit ? QStringLiteral("Nicht importiert") : QString());
    }
}

// Enables the buttons from the list's selection, not from the viewer's own row. With 25 rows and
// row 12 selected every button is on. At row 16, ten on is off because 16 + 10 = 26 is not below
// 25, and at row 5, ten back is off because 5 < 10. Without a list, or unless exactly one row is
// selected, all six stay off.
void LogEintragViewer::updateButtons()
{
    ListWidget *l = liste ? liste->liste() : nullptr;
    const bool eine = l && l->isOneRowSelected();
    const int s = eine ? l->getSelectedRow() : 0;
    const int n = eine ? l->getRowCount() : 0;
    ersterButton->setEnabled(eine);
    letzterButton->setEnabled(eine);
    zehnZurueckButton->setEnabled(eine && s >= 10);
    vorherigerButton->setEnabled(eine && s >= 1);
    naechsterButton->setEnabled(eine && s + 1 < n);
    zehnVorButton->setEnabled(eine && s + 10 < n);
}

// Logs the call even when there is no list. First and last come from the list's own member
// functions, the other steps from relativeZeile with the offset. A null answer keeps the current
// row through setRow's early return, and the buttons are then recomputed from the list.
void LogEintragViewer::schritt(const char *name, QAbstractListModel *(ZeilenSchritte::*wohin)(), int offset)
{
    log(QStringLiteral("Aufruf von ") + QLatin1String(name));
    if (!liste)
        return;
    setRow(wohin ? (liste->*wohin)() : liste->relativeZeile(offset));
    updateButtons();
}

void LogEintragViewer::toFirst()
{
    schritt("toFirst", &ZeilenSchritte::ersteZeile, 0);
}

void LogEintragViewer::toMinus10()
{
    schritt("toMinus10", nullptr, -10);
}

void LogEintragViewer::toPrevious()
{
    schritt("toPrevious", nullptr, -1);
}

void LogEintragViewer::toNext()
{
    schritt("toNext", nullptr, 1);
}

void LogEintragViewer::toPlus10()
{
    schritt("toPlus10", nullptr, 10);
}

void LogEintragViewer::toLast()
{
    schritt("toLast", &ZeilenSchritte::letzteZeile, 0);
}

// The extracted session is a new object that the unique_ptr deletes once the modal session
// viewer's exec returns. That viewer gets no list and does not own the session, and it deletes
// itself on close because its constructor sets WA_DeleteOnClose.
void LogEintragViewer::viewSession()
{
    if (!row || !art.extractSession)
        return;
    const std::unique_ptr<Session> session(art.extractSession(row));
    auto *viewer = new SessionViewDialog(this, ctx, session.get(), nullptr);
    viewer->exec();
}

// Accepts without storing anything, since the mapper never submits.
void LogEintragViewer::closeWithoutStore()
{
    log(QLatin1String(art.schliessText));
    accept();
}

// Only key() is checked, so these letters step with or without modifiers. Every other key, Escape
// included, goes to QDialog.
void LogEintragViewer::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_A:
        toFirst();
        return;
    case Qt::Key_L:
        toLast();
        return;
    case Qt::Key_M:
        toPlus10();
        return;
    case Qt::Key_N:
        toNext();
        return;
    case Qt::Key_O:
        toMinus10();
        return;
    case Qt::Key_P:
        toPrevious();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Passes kEventLogViewer, whose besitztZeile makes this viewer delete the row it was given once
// another row replaces it or the viewer is destroyed.
EventLogViewDialog::EventLogViewDialog(QWidget *parent, DatabaseContext *ctx, EventLogListeJoinModel *row,
                                       EventLogList *liste)
    : LogEintragViewer(parent, ctx, row, liste, kEventLogViewer)
{
}

QueryLogViewDialog::QueryLogViewDialog(QWidget *parent, DatabaseContext *ctx, QueryLogListeJoinModel *row,
                                       QueryLogList *liste)
    : LogEintragViewer(parent, ctx, row, liste, kQueryLogViewer)
{
}

// With a null liste every step button stays disabled and the step slots only log.
SessionViewDialog::SessionViewDialog(QWidget *parent, DatabaseContext *ctx, Session *row, SessionList *liste)
    : LogEintragViewer(parent, ctx, row, liste, kSessionViewer)
{
}
