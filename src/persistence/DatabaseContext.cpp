/*
 * Opens and holds one database session: the constructor hands its settings to open(), which
 * connects as the user's database account, checks the data-model version, writes or adopts the
 * session row, then loads the user's row, the code cache, the data-permission mode and finally the
 * permission checker, each step relying on the ones before it. Afterwards the context serves the
 * controllers as their StatementContext: it forwards log calls to its two loggers and hands out
 * the checker, the code cache and the connection. A code reload replaces the cache while both
 * loggers are off. Two inverse maps keep keypads and jurors bound one to one.
 */
#include "DatabaseContext.h"

#include "BerechtigungsPruefer.h"
#include "CodeManager.h"
#include "DataModelDescription.h"
#include "DataModelInfo.h"
#include "DatenbankVerbindung.h"
#include "Benutzer.h"
#include "EventLogger.h"
#include "Owned.h"
#include "QueryLogger.h"
#include "Session.h"

#include "BenutzerController.h"
#include "CodeValue.h"
#include "ConnectionOptions.h"
#include "DataModelInfoController.h"
#include "GlobaleEinstellung.h"
#include "GlobaleEinstellungController.h"
#include "GlobaleEinstellungNachNameSearchModel.h"
#include "LogText.h"
#include "OperatingSystem.h"
#include "PersistenceException.h"
#include "SessionController.h"

#include <QHostInfo>
#include <QObject>
#include <mysql++.h>

using controllers::Owned;
using controllers::own;

namespace {

const QString kDatabaseName = QStringLiteral("mdb");

} // namespace

DatabaseContext::DatabaseContext(DatenbankVerbindung *verbindung, Session *session,
                                 const std::function<void(mysqlpp::Connection &)> &verbunden,
                                 unsigned int connectTimeout)
    : programVersion(QStringLiteral("1.37.20"))
{
    // Both loggers exist before open() runs, so log calls made during the connect and the first
    // reads have a target; the event logger starts disabled and drops them until reloadCodes()
    // enables it.
    queryLogger = std::make_unique<QueryLogger>();
    eventLogger = std::make_unique<EventLogger>(this);
    // Owned from here on, even if open() throws; setDbName then overrides whatever database name
    // the caller's object held.
    datenbankVerbindung.reset(verbindung);
    datenbankVerbindung->setDbName(kDatabaseName);
    this->session = session;
    open(verbunden, connectTimeout);
}

// Every member owns what it holds, so a constructor that throws leaves no open connection.
void DatabaseContext::open(const std::function<void(mysqlpp::Connection &)> &verbunden,
                           unsigned int connectTimeout)
{
    const QString benutzername = datenbankVerbindung->getBenutzername();
    const QString dbName = datenbankVerbindung->getDbName();
    // A login other than root connects through an account prefixed with the database name: login
    // user1 becomes mdb_user1, while root stays root. The session row and the Benutzer lookup
    // still use the bare login name.
    const QString account =
        benutzername == QLatin1String("root") ? benutzername : dbName + QLatin1Char('_') + benutzername;

    // UTF-8 throughout: the account administration writes names and passwords as UTF-8 too.
    auto newConnection = std::make_unique<mysqlpp::Connection>(true);
    setConnectionOptions(*newConnection);
    // 0 leaves the option unset, so the client library's own default applies.
    if (connectTimeout > 0)
        newConnection->set_option(new mysqlpp::ConnectTimeoutOption(connectTimeout));
    // A refusal without an exception returns here with connection still null and nothing else
    // loaded or checked.
    if (!connectReleasingOnFailure(*newConnection, dbName.toUtf8().constData(),
                                   datenbankVerbindung->getConnectionURL().toUtf8().constData(),
                                   account.toUtf8().constData(),
                                   datenbankVerbindung->getPassword().toUtf8().constData(), 0))
        return;
    // The connection becomes a member before the callback and before any read, so any later throw
    // closes it as the context's members are destroyed.
    connection = std::move(newConnection);
    if (verbunden)
        verbunden(*connection);

    // The version check needs the description first, and every later step reads tables whose
    // layout that check vouches for.
    dataModelDescription = &programDataModel();
    checkDataModel();

    // A passed session is used as it is; only a login writes a new row, which ownSession then
    // owns.
    if (!session) {
        ownSession = std::make_unique<Session>();
        Session *row = ownSession.get();
        row->setStart_tist(QDateTime::currentDateTime());
        row->setEnd_tistNull();
        // dataModelInfo was set by checkDataModel(), which has already thrown if it lacked a
        // version.
        row->setDataModelVersion(dataModelInfo->getVersion());
        // A missing generator version stays missing rather than ending the program.
        if (dataModelInfo->hasGeneratorVersion())
            row->setOrmicaVersion(dataModelInfo->getGeneratorVersion());
        else
            row->setOrmicaVersionNull();
        row->setProgramVersion(programVersion);
        row->setBenutzername(benutzername);
        // Platform texts are cut to 255 or 50 characters, a surrogate pair counting as one, before
        // they go into the row.
        row->setHostname(logtext::cut(QHostInfo::localHostName(), 255));
        row->setConnectionURL(datenbankVerbindung->getConnectionURL());
        row->setOstype(logtext::cut(platform::operatingSystemType(), 50));
        row->setOsversion(logtext::cut(platform::operatingSystemVersion(), 255));
        SessionController().save(this, row);
        session = row;
    }

    // Order matters: readDataPermissionMode() reads through the code cache that reloadCodes()
    // builds, and the checker needs the user row loaded here; without a Benutzer row no checker is
    // built.
    loadBenutzer(benutzername);
    reloadCodes();
    readDataPermissionMode();
    if (benutzer)
        reloadBerechtigungsPruefer();
}

void DatabaseContext::checkDataModel()
{
    const QString required = dataModelDescription->getVersion();
    // Empty criteria select every row of the table, which must hold exactly one.
    Owned<DataModelInfo> owned = own(DataModelInfoController().find(this, {}));
    // Built once and thrown both for an unexpected row count and for a row without version.
    const PersistenceException damaged(
        QObject::tr("Interner Fehler"),
        QObject::tr("Die Datenbanktabelle, die Informationen ueber das Datenmodell bereitstellt hat hat einen "
                    "fehlerhaften Inhalt.  Bitte kontaktieren Sie ihren Administrator."));
    if (owned.size() != 1)
        throw damaged;
    dataModelInfo = std::move(owned.front());
    if (!dataModelInfo->hasVersion())
        throw damaged;
    // Exact string comparison: any difference, older or newer, stops the open.
    if (dataModelInfo->getVersion() != required)
        throw PersistenceException(
            QObject::tr("Falsches Datenmodell"),
            QObject::tr("Die vorliegende Programmversion benoetigt ein Datenmodell der Version %1, das auf der "
                        "Datenbank vorliegende Datenmodell hat aber Version %2. Verwenden Sie eine veraltete "
                        "Programmversion? \n\nBitte kontaktieren Sie noetigenfalls Ihren Administrator.")
                .arg(required, dataModelInfo->getVersion()));
}

// The login's row: exact, case-sensitive equality of the name, and exactly one such row.
void DatabaseContext::loadBenutzer(const QString &benutzername)
{
    Owned<Benutzer> matches;
    for (std::unique_ptr<Benutzer> &row :
         own(BenutzerController().findExact(this, {{QStringLiteral("benutzername"), QVariant(benutzername)}}))) {
        // Each returned row is checked again here, so only a name equal character for character
        // counts, whatever the query itself matched.
        if (row->hasBenutzername() && row->getBenutzername() == benutzername)
            matches.push_back(std::move(row));
    }
    // Zero or several matches leave benutzer null, and open() then builds no checker.
    if (matches.size() == 1)
        benutzer = std::move(matches.front());
}

void DatabaseContext::readDataPermissionMode()
{
    auto model = std::make_unique<GlobaleEinstellungNachNameSearchModel>();
    model->setName(QStringLiteral("DatenBerechtigungsModus"));
    const Owned<GlobaleEinstellung> owned = own(GlobaleEinstellungController().search(this, model.get()));
    // Checks stay on unless exactly one setting row holds the id of the code KEINE; no row,
    // several rows or a row without code keep them on.
    datenBerechtigungenPruefen = true;
    if (owned.size() != 1 || !owned.front()->hasCodeValue())
        return;
    // Without the code "KEINE" nothing can switch the checks off.
    std::unique_ptr<CodeValue> keine(
        codeManager->getCodeValue(QStringLiteral("DatenBerechtigungsModus"), QStringLiteral("KEINE")));
    // getCodeValue hands over a copy, released by the unique_ptr; the setting stores a code value
    // id, compared with that copy's id.
    if (keine && owned.front()->getCodeValue() == keine->getId())
        datenBerechtigungenPruefen = false;
}

DatabaseContext::~DatabaseContext()
{
    // The explicit order closes and releases the connection first, then the checker, the code
    // cache, the loggers, the user row and the connection settings; the remaining members go
    // afterwards in reverse declaration order.
    if (connection && connection->connected())
        connection->disconnect();
    connection.reset();
    berechtigungsPruefer.reset();
    codeManager.reset();
    eventLogger.reset();
    queryLogger.reset();
    benutzer.reset();
    datenbankVerbindung.reset();
}

void DatabaseContext::log(QString category, QString location, int level, QString text)
{
    // eventLogger is null only after the destructor has reset it; calls arriving later are
    // dropped.
    if (eventLogger)
        eventLogger->log(category, location, level, text);
}

bool DatabaseContext::isLogged(QString category, QString location, int level)
{
    return eventLogger && eventLogger->wouldLog(category, location, level);
}

void DatabaseContext::logQuery(QString location, int numberOfRows, QString queryType, QString info, QString query,
                               QString entities, bool writeToDatabase)
{
    if (queryLogger)
        queryLogger->logQuery(location, numberOfRows, queryType, info, query, entities, writeToDatabase);
}

void DatabaseContext::logStatement(QString location, int numberOfRows, QString queryType, QString info,
                                   QString statement, QString entities, bool writeToDatabase)
{
    if (queryLogger)
        queryLogger->logStatement(location, numberOfRows, queryType, info, statement, entities, writeToDatabase);
}

void DatabaseContext::reloadEventLogSettings()
{
    eventLogger->reload(this);
}

void DatabaseContext::reloadQueryLogSettings()
{
    queryLogger->reload(this);
}

void DatabaseContext::reloadCodes()
{
    eventLogger->disable();
    queryLogger->disable();
    // The old cache is freed before the new one is built, so every pointer obtained from lookup()
    // dies here; while the new cache loads, the event logger drops messages, and afterwards each
    // logger reads its settings anew.
    codeManager.reset();
    codeManager = std::make_unique<CodeManager>();
    codeManager->load(this);
    eventLogger->reload(this);
    queryLogger->reload(this);
}

void DatabaseContext::reloadBerechtigungsPruefer()
{
    // Without a user row any earlier checker is dropped as well.
    if (!benutzer) {
        berechtigungsPruefer.reset();
        return;
    }
    // The old checker stays in place until the new one has loaded.
    auto fresh = std::make_unique<BerechtigungsPruefer>(this);
    berechtigungsPruefer = std::move(fresh);
}

QString DatabaseContext::getProgramVersion()
{
    return programVersion;
}

mysqlpp::Connection *DatabaseContext::getConnection()
{
    return connection.get();
}

DatenbankVerbindung *DatabaseContext::getDatenbankVerbindung()
{
    return datenbankVerbindung.get();
}

Session *DatabaseContext::getSession()
{
    return session;
}

Benutzer *DatabaseContext::getBenutzer()
{
    return benutzer.get();
}

QString DatabaseContext::getBenutzername()
{
    return datenbankVerbindung->getBenutzername();
}

QString DatabaseContext::getDbName()
{
    return datenbankVerbindung->getDbName();
}

BerechtigungsPruefer *DatabaseContext::getBerechtigungsPruefer()
{
    return berechtigungsPruefer.get();
}

PermissionChecker *DatabaseContext::getPermissionChecker()
{
    return berechtigungsPruefer.get();
}

CodeManager *DatabaseContext::getCodeManager()
{
    return codeManager.get();
}

const DataModelDescription *DatabaseContext::getDataModelDescription()
{
    return dataModelDescription;
}

QDir DatabaseContext::getPictureDirectory()
{
    return pictureDirectory;
}

QDir DatabaseContext::getImportExportDirectory()
{
    return importExportDirectory;
}

void DatabaseContext::setPictureDirectory(QDir directory)
{
    pictureDirectory = directory;
}

void DatabaseContext::setImportExportDirectory(QDir directory)
{
    importExportDirectory = directory;
}

bool DatabaseContext::permissionChecksApply()
{
    // Example: mode on and login root gives false; mode on and any other login gives true; mode
    // off gives false for every login.
    return datenBerechtigungenPruefen && getBenutzername() != QLatin1String("root");
}

TransactionState &DatabaseContext::transactionState()
{
    return transactions;
}

bool DatabaseContext::isKeyboardAssigned(qlonglong keyboardHandle)
{
    // The two maps are kept as inverses: juror id to keypad handle and keypad handle to juror id;
    // every change below updates both.
    return keyboardToJuriertBei.count(keyboardHandle) > 0;
}

bool DatabaseContext::hasKeyboard(qlonglong juriertBeiId)
{
    return juriertBeiToKeyboard.count(juriertBeiId) > 0;
}

qlonglong DatabaseContext::getKeyboardForJuriertBei(qlonglong juriertBeiId)
{
    auto it = juriertBeiToKeyboard.find(juriertBeiId);
    return it == juriertBeiToKeyboard.end() ? 0 : it->second;
}

qlonglong DatabaseContext::getJuriertBeiIdForKeyboard(qlonglong keyboardHandle)
{
    auto it = keyboardToJuriertBei.find(keyboardHandle);
    return it == keyboardToJuriertBei.end() ? 0 : it->second;
}

void DatabaseContext::removeAssignmentOfJuror(qlonglong juriertBeiId)
{
    auto it = juriertBeiToKeyboard.find(juriertBeiId);
    if (it == juriertBeiToKeyboard.end())
        return;
    // The reverse entry is erased first, while the iterator still yields its keypad.
    keyboardToJuriertBei.erase(it->second);
    juriertBeiToKeyboard.erase(it);
}

void DatabaseContext::releaseKeyboard(qlonglong juriertBeiId)
{
    removeAssignmentOfJuror(juriertBeiId);
}

void DatabaseContext::assignKeyboard(qlonglong juriertBeiId, qlonglong keyboardHandle)
{
    // Example: juror 5 on keypad 10, juror 7 on keypad 20; assigning keypad 20 to juror 5 first
    // unbinds juror 7, then frees keypad 10 from juror 5, then binds 5 and 20 both ways, leaving
    // juror 7 and keypad 10 unbound.
    if (isKeyboardAssigned(keyboardHandle))
        removeAssignmentOfJuror(getJuriertBeiIdForKeyboard(keyboardHandle));
    removeAssignmentOfJuror(juriertBeiId);
    juriertBeiToKeyboard[juriertBeiId] = keyboardHandle;
    keyboardToJuriertBei[keyboardHandle] = juriertBeiId;
}
