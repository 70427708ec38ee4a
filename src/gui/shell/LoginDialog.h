#pragma once

// The modal form of a login: user name, server URL (an editable list of the URLs of earlier
// connections) and password. It only collects the values; the main window connects.

#include "Owned.h"

#include <QDialog>
#include <memory>
#include <vector>

class DatenbankVerbindung;
class QComboBox;
class QDataWidgetMapper;
class QLineEdit;

class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    // Runs a new dialog modally: a copy of the entered connection (the caller's), or null when cancelled.
    static DatenbankVerbindung *run(QWidget *parent);
    // The server the list offers when no earlier connection gives one: the local machine.
    static QString lokalerServer();

    explicit LoginDialog(QWidget *parent);
    ~LoginDialog() override;

    DatenbankVerbindung *getVerbindung() const;

private slots:
    void schliessenUndEinloggen();
    void schliessenUndBeenden();

private:
    QWidget *erzeugeFelder();
    QWidget *erzeugeButtons();
    void showCurrentConnection();

    QLineEdit *benutzernameEdit = nullptr;
    QComboBox *connectionURLComboBox = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QDataWidgetMapper *mapper = nullptr;
    std::unique_ptr<DatenbankVerbindung> verbindung;
    controllers::Owned<DatenbankVerbindung> alteVerbindungen;
    int aktuelleVerbindung = -1;
};
