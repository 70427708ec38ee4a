/*
 * Shows three labels in a row. The connection text is rebuilt by aktualisiereKennung from the
 * context given to setzeKontext. The club text is read from the main window on aktualisiereVerein.
 * The status text is throttled by setzeStatus and finally set by zeigeStatus, with a single-shot
 * timer and an elapsed clock, guarded by a mutex, carrying the state between them.
 */
#include "Kontextzeile.h"

#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "MainWindow.h"
#include "Verein.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>

namespace {

// A tenth of a second: as often as a person can read a changing text.
constexpr qint64 kTaktMs = 100;

} // namespace

// vereinsText already asks the main window here; this works because mainWindow is declared, and so
// initialized, before the labels.
Kontextzeile::Kontextzeile(MainWindow *mainWindow)
    : mainWindow(mainWindow)
    , kennungLabel(new QLabel(QString()))
    , ausgewaehlterVereinLabel(new QLabel(vereinsText()))
    , statusLabel(new QLabel(QString()))
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(kennungLabel, 1);
    layout->addStretch();
    layout->addWidget(ausgewaehlterVereinLabel, 1);
    layout->addStretch();
    layout->addWidget(statusLabel, 2);
    // Single shot: one pending display at most, restarted only by setzeStatus.
    statusTakt.setSingleShot(true);
    connect(&statusTakt, &QTimer::timeout, this, &Kontextzeile::zeigeStatus);
}

void Kontextzeile::setzeKontext(DatabaseContext *newContext)
{
    context = newContext;
}

void Kontextzeile::aktualisiereKennung()
{
    // Needs setzeKontext first; until then the context is null.
    DatenbankVerbindung *verbindung = context->getDatenbankVerbindung();
    kennungLabel->setText(tr("Verbindung mit Benutzer %1 zu %2")
                              .arg(verbindung->hasBenutzername() ? verbindung->getBenutzername() : QString(),
                                   verbindung->hasConnectionURL() ? verbindung->getConnectionURL() : QString()));
}

QString Kontextzeile::vereinsText() const
{
    Verein *verein = mainWindow->getAusgewaehlterVerein();
    if (!verein)
        return tr("Kein Verein ausgewaehlt");
    return tr("Aktueller Verein: ") + (verein->hasName() ? verein->getName() : tr("Verein ohne Vereinsnamen"));
}

void Kontextzeile::aktualisiereVerein()
{
    ausgewaehlterVereinLabel->setText(vereinsText());
}

void Kontextzeile::setzeStatus(QString text)
{
    {
        QMutexLocker locker(&statusMutex);
        neuesterStatus = std::move(text);
        // Example: a text is shown at 0 ms, and another at 30 ms starts the timer for 70 ms. A
        // third at 60 ms only replaces neuesterStatus, so it shows at 100 ms and the second never
        // does.
        if (!neuesterStatus.isEmpty() && !statusLabel->text().isEmpty() && angezeigt.isValid() &&
            !angezeigt.hasExpired(kTaktMs)) {
            if (!statusTakt.isActive())
                statusTakt.start(int(kTaktMs - angezeigt.elapsed()));
            // The return stays inside the lock's block, and the fall-through call below comes
            // after it, because zeigeStatus takes the same mutex.
            return;
        }
    }
    zeigeStatus();
}

void Kontextzeile::zeigeStatus()
{
    QMutexLocker locker(&statusMutex);
    // Stops a pending display when the text is shown at once, so the timer cannot show it a second
    // time.
    statusTakt.stop();
    // The label asks for its own update: the line is painted with the window's next paint.
    statusLabel->setText(neuesterStatus.isEmpty() ? QString() : tr("Status: ") + neuesterStatus);
    // Restarts the clock that the next setzeStatus measures its tenth of a second from.
    angezeigt.start();
}

QString Kontextzeile::kennungText() const
{
    return kennungLabel->text();
}

QString Kontextzeile::statusText() const
{
    return statusLabel->text();
}
