#pragma once

// A competition's master data together with its judging session: shown read-only in the
// competition window, editable in the master-data dialog. Works on its own copies of both objects;
// its checks turn the typed texts (date, picture format, file size, youth date) into their values.

#include <QWidget>
#include <memory>

class DatabaseContext;
class EntityForm;
class Jurierung;
class QLineEdit;
class QPushButton;
class Wettbewerb;

class GrunddatenBearbeitenWidget : public QWidget
{
    Q_OBJECT
public:
    // Both objects stay the caller's; modus is the dialog's mode value (0: a new competition, whose
    // judging mode and number of rounds may be chosen).
    GrunddatenBearbeitenWidget(QWidget *parent, bool editierbar, DatabaseContext *context, Wettbewerb *wettbewerb,
                               Jurierung *jurierung, int modus);
    ~GrunddatenBearbeitenWidget() override;

    // The form's objects, owned by the form.
    Wettbewerb *getWettbewerb();
    Jurierung *getJurierung();

    // Every field's value into the two objects.
    void uebernehmeEingaben();
    // The rules of a store, first failure shown and logged; on success the typed values are set.
    bool pruefeEingaben();
    void setzeFokus();
    // After a stored change: the stored values into the form's competition and its fields.
    void aktualisiereWettbewerb(Wettbewerb *gespeichert);

public slots:
    void ladeFelderNeu();

private slots:
    void ausrichterWaehlen();
    void ausrichterAnsehen();
    void berechtigtWaehlen();
    void berechtigtAnsehen();

private:
    void zeigeVerein(qlonglong id);
    QWidget *erzeugeWettbewerbsdaten();
    QWidget *erzeugeFestlegungen();
    QWidget *erzeugeVereinsButtons(QPushButton *ansehen, QPushButton *waehlen);
    void setzeEingabetexte();
    void zeigeAusrichter();
    void zeigeBerechtigtenVerein();
    bool regel(bool ok, const QString &ort, const QString &logText, const QString &titel, const QString &text);

    DatabaseContext *context;
    std::unique_ptr<Wettbewerb> wettbewerb;
    std::unique_ptr<Jurierung> jurierung;
    bool editierbar;
    int modus;
    EntityForm *wettbewerbForm = nullptr;
    EntityForm *jurierungForm = nullptr;
    QLineEdit *nameEditor = nullptr;
    QLineEdit *ausrichterName = nullptr;
    QLineEdit *berechtigtName = nullptr;
    QPushButton *berechtigtAnsehenButton = nullptr;
    QPushButton *berechtigtWaehlenButton = nullptr;
};
