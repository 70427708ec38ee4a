#pragma once

// What a club, a competition or the whole database export holds, and the writing of it in the
// full, importable format. Static operations only; each logs under "ImportExport" /
// "ExportHelper" on the context given and lets every exception pass. Entity objects handed in
// stay the caller's.

#include <QString>
#include <vector>

class DataExporter;
class DataSet;
class DatabaseContext;
class Mitglied;
class Persistent;
class Verein;
class Wettbewerb;

class ExportHelper
{
public:
    ExportHelper() = delete;

    // --- Clubs
    // The club's readable members.
    static void fuegeVereinsMitgliederHinzu(DatabaseContext *ctx, DataExporter *exporter, DataSet *dataSet,
                                            Verein *verein);
    // The club's readable members each followed by its titles, a copy of the club (when it has an
    // id), the club's office holders.
    static void fuegeVereinHinzu(DatabaseContext *ctx, DataExporter *exporter, DataSet *dataSet, Verein *verein);
    static void exportiereVerein(DatabaseContext *ctx, Verein *verein, QString fileName);
    static void exportiereVereinsMitglieder(DatabaseContext *ctx, Verein *verein, QString fileName);
    // The club and every readable club below it, level by level; a club reached twice (a
    // dachverband chain that loops) is filled once.
    static void exportiereVereinsHierarchie(DatabaseContext *ctx, Verein *verein, QString fileName);
    static void exportiereVereinsHierarchieMitglieder(DatabaseContext *ctx, Verein *verein, QString fileName);

    // --- Competitions
    // The rows of sammleWettbewerbsdaten.
    static void exportiereWettbewerb(DatabaseContext *ctx, Wettbewerb *wettbewerb, QString fileName);
    // Those plus the reduced copies of the participating and judging members (their Mitglied
    // lines carry only the columns the copy keeps), the external jurors and the members' clubs,
    // each by ascending id. A member, juror or club that cannot be read is left out (logged at
    // level 9).
    static void exportiereWettbewerbMitMitgliedsDaten(DatabaseContext *ctx, Wettbewerb *wettbewerb, QString fileName);
    // Both competition exports; the three log lines of the export with member data only when asked.
    static void exportiereWettbewerbsdaten(DatabaseContext *ctx, Wettbewerb *wettbewerb, QString fileName,
                                           bool mitMitgliedern, bool protokolliereMitglieder);
    // The competition itself (the caller's object, first), then new objects the caller owns: jury
    // assignments, entries, categories, each valid picture followed by its picture data (without
    // the bytes; a row shared by several pictures once), judging sessions with their rounds, kept
    // scores and single scores, and the four result tables. A valid picture without readable
    // picture data is left out with its scores (logged at level 9).
    static std::vector<Persistent *> sammleWettbewerbsdaten(DatabaseContext *ctx, Wettbewerb *wettbewerb);
    // A new member holding only the identity, club, membership data and name of the given one.
    static Mitglied *filtereMitgliedsdaten(DatabaseContext *ctx, Mitglied *mitglied);

    // --- The whole database (the table lists: ExportTables.h)
    // Marks every technical table complete; reads nothing.
    static void fuegeTechnischeEntitaetenHinzu(DatabaseContext *ctx, DataSet *dataSet);
    // Every business table complete, but BildDaten as loaded rows (their bytes go to files).
    static void fuegeFachlicheEntitaetenHinzu(DatabaseContext *ctx, DataSet *dataSet);
    // Writes the data set in the full format, then deletes it (also when the writing fails).
    static void exportiereInDatei(DatabaseContext *ctx, DataSet *dataSet, QString fileName);
    static void exportiereTechnischeDaten(DatabaseContext *ctx, QString fileName);
    static void exportiereFachlicheDaten(DatabaseContext *ctx, QString fileName);
    // Business and technical tables in one file; SpartenJurierung, StatistikData and
    // VereinsDatenBerechtigung belong to neither.
    static void exportiereAlleDaten(DatabaseContext *ctx, QString fileName);
    static void exportiereDatenberechtigungen(DatabaseContext *ctx, QString fileName);
    static void exportiereObjekteInDatei(DatabaseContext *ctx, std::vector<Persistent *> objects, QString fileName);
    // Append every (readable) row of the tables as new objects the caller owns.
    static void sammleTechnischeObjekte(DatabaseContext *ctx, std::vector<Persistent *> &list);
    static void sammleFachlicheObjekte(DatabaseContext *ctx, std::vector<Persistent *> &list);
};
