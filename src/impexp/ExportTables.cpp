/*
 * Maps each exportable table name to a function that reads all of its rows, in two lists:
 * technical tables and business tables, each sorted by name. Every reader builds the table's
 * controller, finds with an empty filter, and copies the result into a list of Persistent
 * pointers. The picture data table alone has its own reader, which leaves its byte column out.
 * Both lists are function-local statics, built on the first call and valid for the rest of the
 * run.
 */
#include "ExportTables.h"

#include "BenutzerController.h"
#include "BildController.h"
#include "BildDatenController.h"
#include "CodeTypeController.h"
#include "CodeValueController.h"
#include "DataModelInfoController.h"
#include "DatabaseContext.h"
#include "DurchgangController.h"
#include "EinzelWertungController.h"
#include "EntityClasses.h"
#include "EventLogCategoryController.h"
#include "EventLogController.h"
#include "EventLogSettingsController.h"
#include "ExternerJurorController.h"
#include "FotographischerTitelController.h"
#include "FunktionstraegerController.h"
#include "GlobaleEinstellungController.h"
#include "JuriertBeiController.h"
#include "JurierungController.h"
#include "MitgliedController.h"
#include "QueryLogController.h"
#include "QueryLogSettingsController.h"
#include "SessionController.h"
#include "SparteController.h"
#include "TeilnehmerKombinationsWertungController.h"
#include "TeilnehmerWertungController.h"
#include "VereinController.h"
#include "VereinsKombinationsWertungController.h"
#include "VereinsWertungController.h"
#include "WertungController.h"
#include "WettbewerbController.h"
#include "WettbewerbsTeilnahmeController.h"

namespace exporttables {

namespace {

template <class Controller>
std::vector<Persistent *> readAll(DatabaseContext *ctx)
{
    // An empty filter selects every row the controller lets through. The typed pointers are copied
    // into a Persistent list, which the caller then holds.
    auto rows = Controller().find(ctx, {});
    return std::vector<Persistent *>(rows.begin(), rows.end());
}

// The picture bytes stay in the database: the writer fetches them row by row into their files.
std::vector<Persistent *> readBildDaten(DatabaseContext *ctx)
{
    // The set names the column left out of the read, so these rows carry no picture bytes.
    auto rows = BildDatenController().find(ctx, {}, false, {QStringLiteral("daten")}, false, false);
    return std::vector<Persistent *>(rows.begin(), rows.end());
}

} // namespace

const std::vector<Table> &technical()
{
    // Eleven tables, each read with the generic reader.
    static const std::vector<Table> tables = {
        {QStringLiteral("Benutzer"), &readAll<BenutzerController>},
        {QStringLiteral("CodeType"), &readAll<CodeTypeController>},
        {QStringLiteral("CodeValue"), &readAll<CodeValueController>},
        {QStringLiteral("DataModelInfo"), &readAll<DataModelInfoController>},
        {QStringLiteral("EventLog"), &readAll<EventLogController>},
        {QStringLiteral("EventLogCategory"), &readAll<EventLogCategoryController>},
        {QStringLiteral("EventLogSettings"), &readAll<EventLogSettingsController>},
        {QStringLiteral("GlobaleEinstellung"), &readAll<GlobaleEinstellungController>},
        {QStringLiteral("QueryLog"), &readAll<QueryLogController>},
        {QStringLiteral("QueryLogSettings"), &readAll<QueryLogSettingsController>},
        {QStringLiteral("Session"), &readAll<SessionController>},
    };
    // Returns a reference to the static list, so every caller shares one copy.
    return tables;
}

const std::vector<Table> &business()
{
    // Nineteen tables; BildDaten is the only one with its own reader.
    static const std::vector<Table> tables = {
        {QStringLiteral("Bild"), &readAll<BildController>},
        {QStringLiteral("BildDaten"), &readBildDaten},
        {QStringLiteral("Durchgang"), &readAll<DurchgangController>},
        {QStringLiteral("EinzelWertung"), &readAll<EinzelWertungController>},
        {QStringLiteral("ExternerJuror"), &readAll<ExternerJurorController>},
        {QStringLiteral("FotographischerTitel"), &readAll<FotographischerTitelController>},
        {QStringLiteral("Funktionstraeger"), &readAll<FunktionstraegerController>},
        {QStringLiteral("JuriertBei"), &readAll<JuriertBeiController>},
        {QStringLiteral("Jurierung"), &readAll<JurierungController>},
        {QStringLiteral("Mitglied"), &readAll<MitgliedController>},
        {QStringLiteral("Sparte"), &readAll<SparteController>},
        {QStringLiteral("TeilnehmerKombinationsWertung"), &readAll<TeilnehmerKombinationsWertungController>},
        {QStringLiteral("TeilnehmerWertung"), &readAll<TeilnehmerWertungController>},
        {QStringLiteral("Verein"), &readAll<VereinController>},
        {QStringLiteral("VereinsKombinationsWertung"), &readAll<VereinsKombinationsWertungController>},
        {QStringLiteral("VereinsWertung"), &readAll<VereinsWertungController>},
        {QStringLiteral("Wertung"), &readAll<WertungController>},
        {QStringLiteral("Wettbewerb"), &readAll<WettbewerbController>},
        {QStringLiteral("WettbewerbsTeilnahme"), &readAll<WettbewerbsTeilnahmeController>},
    };
    // Returns a reference to the static list, so every caller shares one copy.
    return tables;
}

} // namespace exporttables
