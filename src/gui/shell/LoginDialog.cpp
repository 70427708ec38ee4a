/*
 * Collects login values into a DatenbankVerbindung through a QDataWidgetMapper. User name and
 * password are mapped rows of that model, while the URL combo box is filled from ConnectionHistory
 * and copied in by hand on accept. The static run covers the whole round trip: it creates the
 * dialog on the stack and hands back a clone, so everything the dialog holds is destroyed when run
 * returns.
 */
#include "LoginDialog.h"

#include "BenutzerAttributeWidgetFactory.h"
#include "ConnectionHistory.h"
#include "DatenbankVerbindung.h"

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DatenbankVerbindung *LoginDialog::run(QWidget *parent)
{
    LoginDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The clone is taken before the dialog, and the verbindung it owns, are destroyed at return.
    return dialog.verbindung->clone();
}

// A private database (make run) is offered in place of the machine's own server.
QString LoginDialog::lokalerServer()
{
    // When MIROL_DEFAULT_URL is set, it replaces "localhost" both as the model's initial URL and
    // as the list's fallback entry.
    if (qEnvironmentVariableIsSet("MIROL_DEFAULT_URL"))
        return qEnvironmentVariable("MIROL_DEFAULT_URL");
    return tr("localhost");
}

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent)
    , verbindung(std::make_unique<DatenbankVerbindung>())
{
    // This URL stays in the model unless the combo box text is non-empty on accept.
    verbindung->setConnectionURL(lokalerServer());
    // Each loaded connection is owned by alteVerbindungen from here on.
    for (DatenbankVerbindung *alte : ConnectionHistory::loadConnections())
        alteVerbindungen.emplace_back(alte);
    // This is the index of the newest stored connection, or -1 when none is stored, in which case
    // showCurrentConnection leaves the name empty.
    aktuelleVerbindung = int(alteVerbindungen.size()) - 1;
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(erzeugeFelder());
    layout->addWidget(erzeugeButtons());
    // Must follow erzeugeFelder, which creates the edits it writes to.
    showCurrentConnection();
    benutzernameEdit->setFocus();
    // The tab order runs name, then URL, then password, whatever order the grid would give.
    setTabOrder(benutzernameEdit, connectionURLComboBox);
    setTabOrder(connectionURLComboBox, passwordEdit);
    setWindowTitle(tr("Anmeldung"));
}

LoginDialog::~LoginDialog()
{
    // The mapper is created without a parent, so only this destructor deletes it.
    delete mapper;
}

DatenbankVerbindung *LoginDialog::getVerbindung() const
{
    return verbindung.get();
}

QWidget *LoginDialog::erzeugeFelder()
{
    auto *felder = new QWidget(this);
    auto *grid = new QGridLayout(felder);
    mapper = new QDataWidgetMapper();
    mapper->setModel(verbindung.get());
    mapper->setOrientation(Qt::Vertical);
    mapper->setItemDelegate(new QItemDelegate(this));
    // Vertical orientation makes each model row one attribute. AutoSubmit writes an edit back when
    // its widget loses focus.
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);

    BenutzerAttributeWidgetFactory factory;
    grid->addWidget(BenutzerAttributeWidgetFactory::createBenutzernameLabel(), 0, 0);
    benutzernameEdit = BenutzerAttributeWidgetFactory::createBenutzernameEditor(true);
    benutzernameEdit->setObjectName(QStringLiteral("benutzername"));
    grid->addWidget(benutzernameEdit, 0, 1);
    mapper->addMapping(benutzernameEdit, DatenbankVerbindung::Row::benutzername);

    grid->addWidget(BenutzerAttributeWidgetFactory::createConnectionURLLabel(), 1, 0);
    connectionURLComboBox = new QComboBox(this);
    connectionURLComboBox->setObjectName(QStringLiteral("connectionURL"));
    // Walking newest first, each distinct URL is added once, so the list opens on the most recent
    // server.
    for (auto it = alteVerbindungen.rbegin(); it != alteVerbindungen.rend(); ++it) {
        if (!(*it)->hasConnectionURL())
            continue;
        const QString url = (*it)->getConnectionURL();
        if (connectionURLComboBox->findText(url, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            connectionURLComboBox->addItem(url);
    }
    // With no stored URL, the list still offers one entry, the local server.
    if (connectionURLComboBox->count() == 0)
        connectionURLComboBox->addItem(lokalerServer());
    connectionURLComboBox->setEditable(true);
    connectionURLComboBox->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 120)"));
    grid->addWidget(connectionURLComboBox, 1, 1);

    grid->addWidget(BenutzerAttributeWidgetFactory::createDatenbankPasswordLabel(), 2, 0);
    passwordEdit = BenutzerAttributeWidgetFactory::createPasswordEditor(true, true);
    passwordEdit->setObjectName(QStringLiteral("password"));
    grid->addWidget(passwordEdit, 2, 1);
    mapper->addMapping(passwordEdit, DatenbankVerbindung::Row::password);

    // Loads the model's current values into the mapped edits.
    mapper->toFirst();
    return felder;
}

QWidget *LoginDialog::erzeugeButtons()
{
    auto *buttons = new QWidget();
    auto *grid = new QGridLayout(buttons);
    auto *anmelden = new QPushButton(tr("&Anmelden"));
    anmelden->setObjectName(QStringLiteral("anmelden"));
    anmelden->setDefault(true);
    connect(anmelden, &QPushButton::clicked, this, &LoginDialog::schliessenUndEinloggen);
    grid->addWidget(anmelden, 0, 0);
    auto *abbrechen = new QPushButton(tr("Abbre&chen"));
    abbrechen->setObjectName(QStringLiteral("abbrechen"));
    connect(abbrechen, &QPushButton::clicked, this, &LoginDialog::schliessenUndBeenden);
    grid->addWidget(abbrechen, 0, 3);
    return buttons;
}

void LoginDialog::showCurrentConnection()
{
    // The name is set on the edit only; the submit on accept carries it into the model.
    if (aktuelleVerbindung >= 0 && aktuelleVerbindung < int(alteVerbindungen.size()) &&
        alteVerbindungen[size_t(aktuelleVerbindung)]->hasBenutzername())
        benutzernameEdit->setText(alteVerbindungen[size_t(aktuelleVerbindung)]->getBenutzername());
    passwordEdit->setFocus();
}

void LoginDialog::schliessenUndEinloggen()
{
    // An explicit submit also takes an edit that never lost focus, as when Enter triggers the
    // default button.
    mapper->submit();
    const QString url = connectionURLComboBox->currentText();
    // An empty URL field keeps the URL already in the model.
    if (!url.isEmpty())
        verbindung->setConnectionURL(url);
    accept();
}

void LoginDialog::schliessenUndBeenden()
{
    reject();
}
