#pragma once

// One open database session: the connection as the user's own account, the data-model
// description, the session row, the user's row, the code values, both loggers, the data-permission
// checker and mode, and the keypad assignment of live judging. Used by one thread at a time.

#include "StatementContext.h"
#include "TransactionGuard.h"

#include <QDir>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class BerechtigungsPruefer;
class Benutzer;
class CodeManager;
class DataModelDescription;
class DataModelInfo;
class DatenbankVerbindung;
class EventLogger;
class QueryLogger;
class Session;
namespace mysqlpp {
class Connection;
}

class DatabaseContext : public StatementContext
{
public:
    // Takes verbindung over (dbName becomes "mdb"). session: null at a login; a worker thread
    // passes its copy of the login's session, which is used as it is and not written again.
    // Connecting lets mysqlpp::Exception through; the later steps throw PersistenceException.
    // A connection refused without an exception leaves getConnection() null.
    // verbunden, if given, is called with the connection as soon as it stands, before the first
    // read: another thread may end it from there on (a worker's close while a start-up read waits
    // for a lock). What it throws passes through, and the connection goes with the context.
    // connectTimeout: seconds the connect may wait for the server (0: the client library's default).
    DatabaseContext(DatenbankVerbindung *verbindung, Session *session,
                    const std::function<void(mysqlpp::Connection &)> &verbunden = {},
                    unsigned int connectTimeout = 0);
    ~DatabaseContext() override;
    DatabaseContext(const DatabaseContext &) = delete;
    DatabaseContext &operator=(const DatabaseContext &) = delete;

    QString getProgramVersion();
    mysqlpp::Connection *getConnection() override;
    DatenbankVerbindung *getDatenbankVerbindung();
    Session *getSession();
    // Null when the login name has no Benutzer row.
    Benutzer *getBenutzer();
    QString getBenutzername();
    QString getDbName();
    // Null when there is no Benutzer: permission checks then fail closed.
    BerechtigungsPruefer *getBerechtigungsPruefer();
    // The same checker, as the controllers see it.
    PermissionChecker *getPermissionChecker() override;
    CodeManager *getCodeManager();
    const DataModelDescription *getDataModelDescription();
    QDir getPictureDirectory();
    QDir getImportExportDirectory();
    void setPictureDirectory(QDir directory);
    void setImportExportDirectory(QDir directory);

    // To the event logger; never throws for a failed log write.
    void log(QString category, QString location, int level, QString text);
    // Whether log() would write such a message anywhere: a caller tracing every value asks once
    // and skips building texts that nobody reads.
    bool isLogged(QString category, QString location, int level);
    // To the query logger. query is the statement's log text (each double quote as \");
    // writeToDatabase false keeps it out of QueryLog.
    void logQuery(QString location, int numberOfRows, QString queryType, QString info, QString query,
                  QString entities, bool writeToDatabase) override;
    void logStatement(QString location, int numberOfRows, QString queryType, QString info, QString statement,
                      QString entities, bool writeToDatabase) override;

    void reloadEventLogSettings();
    void reloadQueryLogSettings();
    // New code cache, then both loggers reload (they are off meanwhile).
    void reloadCodes();
    // Builds a new checker and swaps it in only when that succeeded.
    void reloadBerechtigungsPruefer();

    // Mode on and the login is not "root".
    bool permissionChecksApply() override;
    TransactionState &transactionState() override;

    bool isKeyboardAssigned(qlonglong keyboardHandle);
    bool hasKeyboard(qlonglong juriertBeiId);
    // The keypad bound to the juror; 0 for none.
    qlonglong getKeyboardForJuriertBei(qlonglong juriertBeiId);
    // 0 for a keypad without assignment.
    qlonglong getJuriertBeiIdForKeyboard(qlonglong keyboardHandle);
    // One keypad per juror and one juror per keypad: earlier assignments of either are dropped.
    void assignKeyboard(qlonglong juriertBeiId, qlonglong keyboardHandle);
    // The juror's keypad, if any, is bound to nobody afterwards.
    void releaseKeyboard(qlonglong juriertBeiId);

private:
    void open(const std::function<void(mysqlpp::Connection &)> &verbunden, unsigned int connectTimeout);
    void checkDataModel();
    void loadBenutzer(const QString &benutzername);
    void readDataPermissionMode();
    void removeAssignmentOfJuror(qlonglong juriertBeiId);

    QString programVersion;
    std::unique_ptr<mysqlpp::Connection> connection;
    TransactionState transactions;
    std::unique_ptr<DatenbankVerbindung> datenbankVerbindung;
    std::unique_ptr<DataModelInfo> dataModelInfo;
    Session *session = nullptr;
    // The session row this context wrote itself; a passed session stays its owner's.
    std::unique_ptr<Session> ownSession;
    std::unique_ptr<Benutzer> benutzer;
    std::unique_ptr<BerechtigungsPruefer> berechtigungsPruefer;
    bool datenBerechtigungenPruefen = true;
    std::unique_ptr<CodeManager> codeManager;
    std::unique_ptr<EventLogger> eventLogger;
    std::unique_ptr<QueryLogger> queryLogger;
    const DataModelDescription *dataModelDescription = nullptr; // the process-wide one
    QDir pictureDirectory;
    QDir importExportDirectory;
    std::map<qlonglong, qlonglong> juriertBeiToKeyboard;
    std::map<qlonglong, qlonglong> keyboardToJuriertBei;
};
