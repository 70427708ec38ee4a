#pragma once

// One filter rule of the event log (category, code location, level comparison, console and
// table output): created, shown or changed, checked, stored, and the context's event logger
// reloads its settings at once.

#include "EditDialog.h"
#include "EventLogSettings.h"

#include <memory>

class EventLogCategory;
class QLineEdit;
class QPushButton;

class EventLogEditDialog : public EditDialog
{
    Q_OBJECT
public:
    // settings stays the caller's (a copy is edited); null in NEU.
    EventLogEditDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx, EventLogSettings *settings, int row);
    ~EventLogEditDialog() override;

signals:
    // The dialog's own object, valid during the call.
    void newEventLogSettingsAdded(EventLogSettings *settings);
    void eventLogSettingsEdited(EventLogSettings *settings, int row);

private slots:
    void chooseCategory();

protected:
    QWidget *erzeugeFelder(DialogModus modus) override;
    bool pruefeEingaben() override;
    QString pruefungErfolgreichText(bool warNeu) override;
    void speichere() override;
    void nachDemSpeichern(bool warNeu) override;

private:
    EventLogSettings *settings();
    void updateCategoryText();

    std::unique_ptr<EventLogCategory> kategorie;
    int zeile;
    QLineEdit *kategorieFeld = nullptr;
    std::vector<std::pair<int, QWidget *>> editoren;
    QPushButton *kategorieButton = nullptr;
};
