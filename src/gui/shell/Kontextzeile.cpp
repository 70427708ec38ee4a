#include "Kontextzeile.h"

#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "MainWindow.h"
#include "Verein.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>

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
}

void Kontextzeile::setzeKontext(DatabaseContext *newContext)
{
    context = newContext;
}

void Kontextzeile::aktualisiereKennung()
{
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
    QMutexLocker locker(&statusMutex);
    statusLabel->setText(text.isEmpty() ? QString() : tr("Status: ") + text);
    repaint();
}

QString Kontextzeile::kennungText() const
{
    return kennungLabel->text();
}

QString Kontextzeile::statusText() const
{
    return statusLabel->text();
}
