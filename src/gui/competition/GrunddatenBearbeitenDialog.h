#pragma once

// A competition's master data with its one judging session: creating a competition (both rows in
// one transaction) and viewing or changing its master data. Works on copies; the caller's objects
// stay as they are.

#include <QDialog>
#include <memory>

class DatabaseContext;
class GrunddatenBearbeitenWidget;
class Jurierung;
class Verein;
class Wettbewerb;

class GrunddatenBearbeitenDialog : public QDialog
{
    Q_OBJECT
public:
    // modus: 0 new (for kontextVerein, a stored club), 1 view, 2 edit without cancelling, 3 edit.
    // Outside 0 wettbewerb is needed; without jurierung the competition's one judging session is
    // read, and anything but exactly one throws "Interner Fehler" (a database error passes on).
    GrunddatenBearbeitenDialog(QWidget *parent, int modus, DatabaseContext *context, Wettbewerb *wettbewerb,
                               Jurierung *jurierung, Verein *kontextVerein);
    ~GrunddatenBearbeitenDialog() override;

    // The form's objects; after Accepted they hold the stored values. Owned by the form.
    Wettbewerb *getWettbewerb();
    Jurierung *getJurierung();

signals:
    // After every successful store, with the form's competition (receivers that keep it clone it).
    void wettbewerbWurdeBearbeitet(Wettbewerb *wettbewerb);

private slots:
    void schliessenUndSpeichern();
    void schliessenOhneSpeichern();

private:
    QWidget *erzeugeButtons(int modus);
    void log(const QString &text);

    DatabaseContext *context;
    int modus;
    std::unique_ptr<Wettbewerb> wettbewerb;
    std::unique_ptr<Jurierung> jurierung;
    GrunddatenBearbeitenWidget *grunddatenWidget = nullptr;
};
