#pragma once

// Where the command-line mode hands a file to the importer. The importer comes with the import
// layer; until then this entry point refuses every file after the one check it shares with it.

#include <QString>

class DatabaseContext;

namespace impexp {

// Imports the file on the context; every failure leaves as Exception, PersistenceException or
// NoSuchPrivilegeException.
void importiereDatei(DatabaseContext *context, const QString &fileName);

} // namespace impexp
