#pragma once

// The web-user tab of the member dialog (only for "root"): whether the member's web user exists,
// its creation (user name = the member's key number, an account "mdb_" + name with the web
// profile) and the reset of its password. The password is derived from the member's data (birth
// date as yyyyMMdd, else the key number) and shown as that rule on the buttons: guessable by
// anyone who knows the member, as the federation's web front end expects. It lives only in the
// account; the Benutzer row keeps no password. Works on a copy of the member made when the tab
// is built; account statements run on their own, never inside a transaction.

#include <QWidget>
#include <memory>

class Benutzer;
class DatabaseContext;
class Mitglied;
class QLineEdit;
class QPushButton;

class MitgliedWebWidget : public QWidget
{
    Q_OBJECT
public:
    MitgliedWebWidget(DatabaseContext *ctx, Mitglied *mitglied, bool editierbar);
    ~MitgliedWebWidget() override;

public slots:
    void anlegen();
    void zuruecksetzen();

private:
    QWidget *erzeugeEingabeWidget();
    void aktualisiereStatus();
    QString abgeleitetesPasswort() const;

    DatabaseContext *ctx;
    std::unique_ptr<Mitglied> mitglied;
    QString benutzername;
    std::unique_ptr<Benutzer> benutzer;
    QLineEdit *status = nullptr;
    QPushButton *anlegenButton = nullptr;
    QPushButton *zuruecksetzenButton = nullptr;
    bool editierbar;
};
