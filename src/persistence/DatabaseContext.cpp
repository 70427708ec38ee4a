#include "DatabaseContext.h"

#include "BerechtigungsPruefer.h"
#include "CodeManager.h"
#include "DataModelDescription.h"
#include "DataModelInfo.h"
#include "DatenbankVerbindung.h"
#include "Benutzer.h"
#include "EventLogger.h"
#include "QueryLogger.h"
#include "Session.h"

#include <mysql++.h>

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

CodeManager *DatabaseContext::getCodeManager()
{
    return codeManager.get();
}

DataModelDescription *DatabaseContext::getDataModelDescription()
{
    return dataModelDescription.get();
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
    return datenBerechtigungenPruefen && getBenutzername() != QLatin1String("root");
}

bool DatabaseContext::isKeyboardAssigned(qlonglong keyboardHandle)
{
    return keyboardToJuriertBei.count(keyboardHandle) > 0;
}

bool DatabaseContext::hasKeyboard(qlonglong juriertBeiId)
{
    return juriertBeiToKeyboard.count(juriertBeiId) > 0;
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
    keyboardToJuriertBei.erase(it->second);
    juriertBeiToKeyboard.erase(it);
}

void DatabaseContext::assignKeyboard(qlonglong juriertBeiId, qlonglong keyboardHandle)
{
    if (isKeyboardAssigned(keyboardHandle))
        removeAssignmentOfJuror(getJuriertBeiIdForKeyboard(keyboardHandle));
    removeAssignmentOfJuror(juriertBeiId);
    juriertBeiToKeyboard[juriertBeiId] = keyboardHandle;
    keyboardToJuriertBei[keyboardHandle] = juriertBeiId;
}
