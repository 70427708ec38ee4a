/*
 * Each list export's fixed description (table, log texts, columns) is built once, as a
 * function-local static, from dotted path strings and headers, and turned into a CSV file on each
 * run. A run asks the strategy's rows override for its rows, logs their count when the list has a
 * log prefix, builds one attribute path per column, with a converter where the column names a
 * factory, and hands everything to exportiereListe. The given-row strategies return what their
 * caller passed to the constructor. The office-holder, picture-order and statistics strategies
 * read their rows through controllers and pass what they load to loaded. Paths and converters are
 * owned by vectors local to execute, so they outlive the export call that reads them.
 */
#include "ListExportCallStrategies.h"

#include "CSVDataExporter.h"
#include "CodeManager.h"
#include "DataSet.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "ExportAttributePath.h"
#include "ExportConverter.h"
#include "ExportOptions.h"
#include "Funktionstraeger.h"
#include "FunktionstraegerController.h"
#include "Mitglied.h"
#include "Sorting.h"
#include "StatistikData.h"
#include "StatistikDataController.h"
#include "StatistikDataSearchModel.h"
#include "TeilnehmerKombinationsWertung.h"
#include "TeilnehmerWertung.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinsKombinationsWertung.h"
#include "VereinsWertung.h"
#include "Wertung.h"
#include "WertungController.h"
#include "Wettbewerb.h"

using exportsupport::asPersistent;
using exportsupport::kCategory;
using exportsupport::Loaded;

namespace {

// Splits a dotted path into its steps: "bild.titel" gives ["bild", "titel"], and a path without a
// dot gives a single step.
QStringList pfad(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char('.'));
}

// Stores the factory without calling it, so each run can make its own converter; the default null
// factory means the column's value is written as it is.
ListExportColumn spalte(const char *path, const char *header, ExportConverter *(*makeConverter)() = nullptr)
{
    return ListExportColumn{pfad(path), QString::fromLatin1(header), makeConverter};
}

// The log prefix and suffix are decoded as UTF-8, while entity and location are decoded as
// Latin-1.
ListExport liste(const char *entity, const char *location, const char *prefix, const char *suffix,
                 std::vector<ListExportColumn> columns)
{
    return ListExport{QString::fromLatin1(entity), QString::fromLatin1(location), QString::fromUtf8(prefix),
                      QString::fromUtf8(suffix), std::move(columns)};
}

// The member columns of the address and office-holder lists after the first ones.
const ListExport &adressdaten()
{
    // A strategy keeps only a reference to its ListExport, so the description must outlive every
    // strategy; a function-local static does, and C++ initialises it once even when several
    // threads call this first.
    static const ListExport list = liste(
        "Mitglied", "AdressdatenExportCallStrategy", "Exportiere die Adressdaten von ", " Mitgliedern.",
        {spalte("datumGeburt", "Geburtsdatum"), spalte("anrede", "Anrede"), spalte("titel", "Titel"),
         spalte("vorname", "Vorname"), spalte("nachname", "Nachname"),
         spalte("mitgliedsNummerKomplett", "Mitgliedsnummer"), spalte("email", "Mail"), spalte("strasse", "Strasse"),
         spalte("plz", "PLZ"), spalte("ort", "Ort"), spalte("staat.kurzText", "Staat"),
         spalte("beitragBezahltBis", "Beitrag Bezahlt Bis"), spalte("hoechsterTitel.titel", "Hoechster Titel")});
    return list;
}

const ListExport &funktionstraeger()
{
    static const ListExport list = liste(
        "Funktionstraeger", "FunktionstraegerExportCallStrategy", "Exportiere ", " Funktionstraeger.",
        {spalte("verein.name", "Verein"), spalte("mitglied.mitgliedsNummerKomplett", "Mitgliedsnummer"),
         spalte("mitglied.vorname", "Vorname"), spalte("mitglied.nachname", "Nachname"),
         spalte("funktionsCode.kurzText", "Funktion"), spalte("funktion", "Funktion (Freitext)"),
         spalte("mitglied.anrede", "Anrede"), spalte("mitglied.titel", "Titel"), spalte("mitglied.email", "Mail"),
         spalte("mitglied.strasse", "Strasse"), spalte("mitglied.plz", "PLZ"), spalte("mitglied.ort", "Ort"),
         spalte("mitglied.staat.kurzText", "Staat")});
    return list;
}

const ListExport &bildNummern()
{
    // The rows of this list are score rows, so every path starts at the score row and reaches the
    // picture and its member through bild.
    static const ListExport list = liste(
        "Wertung", "BildNummernExportCallStrategy", "Exportiere die Reihenfolge von ", " Bildern.",
        {spalte("positionImDurchgang", "Reihenfolge"),
         spalte("bild.bildDaten.nummerProWettbewerb", "Bildnummer im Wettbewerb"), spalte("bild.titel", "Titel"),
         spalte("bild.wettbewerbsTeilnahme.mitglied.vorname", "Vorname"),
         spalte("bild.wettbewerbsTeilnahme.mitglied.nachname", "Nachname"),
         spalte("bild.wettbewerbsTeilnahme.mitglied.mitgliedsNummerKomplett", "Mitgliedsnummer")});
    return list;
}

const ListExport &statistik()
{
    // The empty prefix makes execute write no log line for this list. The captureless lambda
    // converts to the plain function pointer that makeConverter requires, and it yields a new
    // StatistikConverter on each run.
    static const ListExport list =
        liste("StatistikData", "StatistikDataExportCallStrategy", "", "",
              {spalte("id", "Id", []() -> ExportConverter * { return new StatistikConverter(); })});
    return list;
}

const ListExport &teilnehmerWertung()
{
    static const ListExport list = liste(
        "TeilnehmerWertung", "TeilnehmerWertungExportCallStrategy", "Exportiere ", " TeilnehmerWertungen.",
        {spalte("wettbewerbsTeilnahme.mitglied.titel", "Titel"), spalte("wettbewerbsTeilnahme.mitglied.vorname", "Vorname"),
         spalte("wettbewerbsTeilnahme.mitglied.nachname", "Nachname"),
         spalte("wettbewerbsTeilnahme.mitglied.mitgliedsNummerKomplett", "Mitgliedsnummer"),
         spalte("verein.name", "Verein"), spalte("sparte.name", "Sparte"), spalte("punkte", "Punkte")});
    return list;
}

const ListExport &teilnehmerKombinationsWertung()
{
    static const ListExport list = liste(
        "TeilnehmerKombinationsWertung", "TeilnehmerKombinationsWertungExportCallStrategy", "Exportiere ",
        " TeilnehmerKombinationsWertungen.",
        {spalte("verein.name", "Verein"),
         spalte("wettbewerbsTeilnahme.mitglied.mitgliedsNummerKomplett", "Mitgliedsnummer"),
         spalte("wettbewerbsTeilnahme.mitglied.vorname", "Vorname"),
         spalte("wettbewerbsTeilnahme.mitglied.nachname", "Nachname"), spalte("punkte", "Punkte")});
    return list;
}

const ListExport &vereinsWertung()
{
    static const ListExport list =
        liste("VereinsWertung", "VereinsWertungExportCallStrategy", "Exportiere ", " VereinsWertungen.",
              {spalte("verein.vereinsNummerKomplett", "Vereinsnummer"), spalte("verein.name", "Verein"),
               spalte("sparte.name", "Sparte"), spalte("punkte", "Punkte")});
    return list;
}

const ListExport &vereinsKombinationsWertung()
{
    static const ListExport list = liste(
        "VereinsKombinationsWertung", "VereinsKombinationsWertungExportCallStrategy", "Exportiere ",
        " VereinsKombinationsWertungen.",
        {spalte("verein.vereinsNummerKomplett", "Vereinsnummer"), spalte("verein.name", "Verein"),
         spalte("punkte", "Punkte")});
    return list;
}

} // namespace

// The exporter and data set are held by unique_ptrs, so both are freed when this returns and also
// when it throws. The rows are added to the data set before the file is written.
void exportiereListe(DatabaseContext *ctx, const QString &fileName, const QString &entity,
                     const std::vector<Persistent *> &rows, const std::vector<ExportAttributePath *> &columns)
{
    std::unique_ptr<DataExporter> exporter(new CSVDataExporter());
    std::unique_ptr<DataSet> dataSet(exporter->createDataSet());
    exporter->addInstances(ctx, dataSet.get(), rows);
    // The options name only the one table, keyed by entity, with the caller's columns.
    ExportOptions options(false, false, false, true, {{entity, columns}});
    exporter->exportToFile(ctx, fileName, dataSet.get(), &options);
}

// loaded is declared first, so whatever rows() put into it stays alive until execute returns,
// which is after the file is written.
void ListExportCallStrategy::execute(DatabaseContext *ctx, QString fileName)
{
    Loaded loaded;
    const std::vector<Persistent *> selected = rows(ctx, loaded);
    // Worked example: teilnehmerWertung with 12 selected rows logs "Exportiere 12
    // TeilnehmerWertungen." at level 6 under "TeilnehmerWertungExportCallStrategy". The statistics
    // list, whose prefix is empty, is skipped here.
    if (!list.logPrefix.isEmpty())
        ctx->log(kCategory, list.location, 6, list.logPrefix + QString::number(selected.size()) + list.logSuffix);
    // converters and paths own the objects, and columns only points at them. The pointers stay
    // valid as the vectors grow, because reallocation moves the unique_ptrs and not the objects
    // they own.
    std::vector<std::unique_ptr<ExportConverter>> converters;
    std::vector<std::unique_ptr<ExportAttributePath>> paths;
    std::vector<ExportAttributePath *> columns;
    for (const ListExportColumn &column : list.columns) {
        ExportConverter *converter = nullptr;
        // A column without a factory passes a null converter to its path.
        if (column.makeConverter) {
            converters.emplace_back(column.makeConverter());
            converter = converters.back().get();
        }
        paths.push_back(std::make_unique<ExportAttributePath>(column.path, column.header, converter));
        columns.push_back(paths.back().get());
    }
    // The paths and converters are destroyed only when execute ends, after this call, as
    // exportiereListe requires.
    exportiereListe(ctx, fileName, list.entity, selected, columns);
}

// asPersistent turns the typed member list into the Persistent list the base class keeps. The rows
// keep the caller's order.
AdressdatenExportCallStrategy::AdressdatenExportCallStrategy(std::vector<Mitglied *> mitglieder)
    : GivenRowsExportCallStrategy(adressdaten(), asPersistent(mitglieder))
{
}

TeilnehmerWertungExportCallStrategy::TeilnehmerWertungExportCallStrategy(std::vector<TeilnehmerWertung *> rows)
    : GivenRowsExportCallStrategy(teilnehmerWertung(), asPersistent(rows))
{
}

TeilnehmerKombinationsWertungExportCallStrategy::TeilnehmerKombinationsWertungExportCallStrategy(
    std::vector<TeilnehmerKombinationsWertung *> rows)
    : GivenRowsExportCallStrategy(teilnehmerKombinationsWertung(), asPersistent(rows))
{
}

VereinsWertungExportCallStrategy::VereinsWertungExportCallStrategy(std::vector<VereinsWertung *> rows)
    : GivenRowsExportCallStrategy(vereinsWertung(), asPersistent(rows))
{
}

VereinsKombinationsWertungExportCallStrategy::VereinsKombinationsWertungExportCallStrategy(
    std::vector<VereinsKombinationsWertung *> rows)
    : GivenRowsExportCallStrategy(vereinsKombinationsWertung(), asPersistent(rows))
{
}

// The club pointer is kept as given and read on each run; null selects every readable club.
FunktionstraegerExportCallStrategy::FunktionstraegerExportCallStrategy(Verein *verein)
    : ListExportCallStrategy(funktionstraeger()), verein(verein)
{
}

std::vector<Persistent *> FunktionstraegerExportCallStrategy::rows(DatabaseContext *ctx, Loaded &loaded)
{
    // A code missing from the database stops the export before anything is read.
    std::set<qlonglong> funktionen;
    for (const char *code : {"OBMANN", "KASSIER", "EHRENMITGLIED"})
        funktionen.insert(requiredCodeValueId(ctx->getCodeManager(), QStringLiteral("Funktionstraeger"),
                                              QString::fromLatin1(code)));
    // The empty search finds every office holder. This log line therefore counts all of them at
    // level 7, while execute later logs only the selected ones.
    const std::vector<Funktionstraeger *> alle = loaded.take(FunktionstraegerController().find(ctx, {}));
    ctx->log(kCategory, QStringLiteral("ExportHelper"), 7,
             QStringLiteral("Exportiere ") + QString::number(alle.size())
                 + QStringLiteral(" Datensätze vom Typ Funktionstraeger"));
    std::vector<Persistent *> gewaehlt;
    // The club's read filter decides which clubs' office holders the user sees; each club is
    // asked once.
    std::map<qlonglong, bool> lesbar;
    // Worked example: three office holders of club 5 call findById for club 5 once, and the other
    // two reuse the cached answer. The club object found is freed at once; only whether it was
    // found is kept.
    for (Funktionstraeger *amt : alle) {
        if (!amt->hasVerein())
            continue;
        auto bekannt = lesbar.find(amt->getVerein());
        if (bekannt == lesbar.end())
            bekannt = lesbar
                          .emplace(amt->getVerein(),
                                   std::unique_ptr<Verein>(VereinController().findById(ctx, amt->getVerein())) != nullptr)
                          .first;
        // Office holders of clubs the user cannot read, and those without a function code, are
        // dropped before the club and code filters run.
        if (!bekannt->second || !amt->hasFunktionsCode())
            continue;
        // When a club is given but has no id, no office holder matches it, and the list is empty.
        if (verein && (!verein->hasId() || verein->getId() != amt->getVerein()))
            continue;
        // Only office holders whose function code is one of the three ids collected above are
        // written; every other function is skipped.
        if (funktionen.count(amt->getFunktionsCode()))
            gewaehlt.push_back(amt);
    }
    return gewaehlt;
}

BildNummernExportCallStrategy::BildNummernExportCallStrategy(Durchgang *durchgang)
    : ListExportCallStrategy(bildNummern()), durchgang(durchgang)
{
}

std::vector<Persistent *> BildNummernExportCallStrategy::rows(DatabaseContext *ctx, Loaded &loaded)
{
    std::vector<Wertung *> wertungen = loaded.take(WertungController().findByDurchgang(ctx, durchgang));
    // The rows are sorted in place before conversion, so the file follows the position order and
    // not the order the search returned.
    sortiereListe(wertungen, Wertung::Row::positionImDurchgang, 1, 0);
    return asPersistent(wertungen);
}

StatistikDataExportCallStrategy::StatistikDataExportCallStrategy(Wettbewerb *wettbewerb)
    : ListExportCallStrategy(statistik()), wettbewerb(wettbewerb)
{
}

std::vector<Persistent *> StatistikDataExportCallStrategy::rows(DatabaseContext *ctx, Loaded &loaded)
{
    // A competition not yet stored has no statistics (an empty search would find every one's).
    if (!wettbewerb->hasId())
        return {};
    // The search is limited to this competition's id, and only its top-level rows are returned as
    // rows.
    StatistikDataSearchModel suche;
    suche.setWettbewerb(wettbewerb->getId());
    suche.setTopLevel(true);
    return asPersistent(loaded.take(StatistikDataController().search(ctx, &suche)));
}
