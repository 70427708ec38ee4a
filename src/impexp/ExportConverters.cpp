// The converters of the list exports: rank, participant points, the single scores of the jurors
// and the statistics tree.
#include "ExportConverter.h"

#include "CodeManager.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "EinzelWertungsListeJoinController.h"
#include "EinzelWertungsListeJoinModel.h"
#include "ExportBlock.h"
#include "ExportColumn.h"
#include "Owned.h"
#include "Person.h"
#include "StatistikData.h"
#include "StatistikDataController.h"

#include <QObject>
#include <memory>

using controllers::Owned;
using controllers::own;
using controllers::release;

namespace {

// Every converter logs under this category at level 6, once when it starts and once when it ends.
const QString kCategory = QStringLiteral("ImportExport");

// A cell's text as the number it stands for; anything else counts as 0.
qlonglong alsZahl(const QString &text)
{
    // Parsed in base 10 with no fallback: "12" gives 12, while "", "abc" and "1.5" all give 0, so
    // such cells share one key in the converters' sets.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

// Whether the round is of one of the kinds (code type "DurchgangsArt"); a round without kind is
// of none.
bool istArt(DatabaseContext *ctx, Durchgang *durchgang, std::initializer_list<const char *> arten)
{
    if (!durchgang->hasArt())
        return false;
    // Each kind name is looked up in the code type and its id compared with the round's kind; the
    // first match ends the loop.
    for (const char *art : arten)
        if (requiredCodeValueId(ctx->getCodeManager(), QStringLiteral("DurchgangsArt"), QString::fromLatin1(art))
            == durchgang->getArt())
            return true;
    return false;
}

// The three second-round kinds share one label, so EinzelWertungenConverter puts their rounds into
// one block; a round of any other kind, or of none, is labelled by its id and gets a block of its
// own.
QString durchgangsName(DatabaseContext *ctx, Durchgang *durchgang)
{
    if (istArt(ctx, durchgang, {"ERSTER_DURCHGANG"}))
        return QObject::tr("Erster Durchgang");
    if (istArt(ctx, durchgang, {"ZWEITER_DURCHGANG_SCHLECHTE", "ZWEITER_DURCHGANG_MITTLERE", "ZWEITER_DURCHGANG_BESTE"}))
        return QObject::tr("Zweiter Durchgang");
    return QString::number(durchgang->getId());
}

QString jurorName(Person *person)
{
    return (person->hasVorname() ? person->getVorname() : QObject::tr("(kein Vorname)")) + QLatin1Char(' ')
           + (person->hasNachname() ? person->getNachname() : QObject::tr("(kein Nachname)"));
}

QString punkteText(bool gesetzt, int punkte)
{
    // An unset score shows as "-", which keeps it apart from a set score of 0.
    return gesetzt ? QString::number(punkte) : QObject::tr("-");
}

} // namespace

void RangConverter::convert(DatabaseContext *ctx, DataExportColumn *column)
{
    const QString location = QStringLiteral("RangWertungConverter");
    ctx->log(kCategory, location, 6, QStringLiteral("RangWertungConverter gestartet."));
    // Only distinct values count: the cells "7", "7", "3", "" become "1", "", "2", "3". The rows
    // from the constructor play no part.
    std::set<qlonglong> gesehen;
    int rang = 1;
    const std::vector<QString> werte = column->getValues();
    for (int row = 0; row < int(werte.size()); ++row) {
        if (gesehen.insert(alsZahl(werte[std::size_t(row)])).second)
            column->setValue(row, QString::number(rang++));
        else
            column->setValue(row, QString());
    }
    ctx->log(kCategory, location, 6, QStringLiteral("RangWertungConverter fertig."));
}

void SummenWertungConverter::convert(DatabaseContext *ctx, DataExportColumn *column)
{
    const QString location = QStringLiteral("SummenWertungConverter");
    ctx->log(kCategory, location, 6, QStringLiteral("SummenWertungConverter gestartet."));
    // When several rows carry one member, the last of them decides the points.
    std::map<qlonglong, EinzelWertungsListeJoinModel *> zeileVon;
    for (EinzelWertungsListeJoinModel *row : rows)
        if (row->hasMitgliedId())
            zeileVon[row->getMitgliedId()] = row;
    std::set<qlonglong> gesehen;
    const std::vector<QString> werte = column->getValues();
    for (int row = 0; row < int(werte.size()); ++row) {
        const qlonglong mitglied = alsZahl(werte[std::size_t(row)]);
        // For the ids "5", "5", "9", only the first and third cells get points.
        if (!gesehen.insert(mitglied).second) {
            column->setValue(row, QString());
            continue;
        }
        // A member no row carries has no points to show.
        auto found = zeileVon.find(mitglied);
        EinzelWertungsListeJoinModel *zeile = found == zeileVon.end() ? nullptr : found->second;
        column->setValue(row, QString::number(zeile && zeile->hasTeilnehmerWertungPunkte()
                                                  ? zeile->getTeilnehmerWertungPunkte()
                                                  : 0));
    }
    ctx->log(kCategory, location, 6, QStringLiteral("SummenWertungConverter fertig."));
}

void EinzelWertungenConverter::convert(DatabaseContext *ctx, DataExportColumn *column)
{
    const QString location = QStringLiteral("EinzelWertungenConverter");
    ctx->log(kCategory, location, 6, QStringLiteral("EinzelWertungenConverter gestartet."));

    // The line of each single score: the line of its picture.
    std::map<qlonglong, int> zeileVonWertung;
    // Only rows with a single-score id are mapped, and the juror loop below also requires that id,
    // so its lookup there never adds an entry.
    for (EinzelWertungsListeJoinModel *row : rows)
        if (row->hasEinzelWertungId())
            zeileVonWertung[row->getEinzelWertungId()] = column->findRowOfValue(QString::number(row->getBildId()));

    auto *gesamt = new BlockExportColumn(QObject::tr("Einzelwertungen der Juroren in den Durchgaengen"));
    gesamt->setBlock(new ExportBlock());
    // Held here until replaceColumn takes it, so an exception before that frees it.
    std::unique_ptr<BlockExportColumn> gesamtBesitz(gesamt);

    // Walked by ascending round id; a round named by several rows is extracted again each time,
    // and the newer object replaces and frees the older one.
    std::map<qlonglong, std::unique_ptr<Durchgang>> durchgaenge;
    for (EinzelWertungsListeJoinModel *row : rows)
        if (row->hasDurchgangId())
            durchgaenge[row->getDurchgangId()].reset(EinzelWertungsListeJoinController::extractDurchgang(row));

    std::map<QString, BlockExportColumn *> rundenSpalten;
    std::map<QString, DataExportColumn *> summenSpalten;
    std::vector<QString> namen;
    for (const auto &entry : durchgaenge) {
        const qlonglong id = entry.first;
        const QString name = durchgangsName(ctx, entry.second.get());
        BlockExportColumn *runde = nullptr;
        std::unique_ptr<BlockExportColumn> neueRunde;
        auto found = rundenSpalten.find(name);
        // Only the first round of a label creates its block and its Summe column; later rounds of
        // that label write into the same block.
        if (found == rundenSpalten.end()) {
            neueRunde = std::make_unique<BlockExportColumn>(name);
            neueRunde->setBlock(new ExportBlock());
            runde = neueRunde.get();
            rundenSpalten[name] = runde;
            // Kept outside the block until all rounds are done, so Summe ends up after every juror
            // column of its label.
            summenSpalten[name] = new DataExportColumn(QStringLiteral("Summe"), nullptr);
            namen.push_back(name);
        } else {
            runde = found->second;
        }
        ExportBlock *jurorBlock = runde->getBlock();
        for (EinzelWertungsListeJoinModel *row : rows) {
            // The persons check also means the persons[] lookup below finds an entry instead of
            // inserting one.
            if (!row->hasDurchgangId() || row->getDurchgangId() != id || !row->hasEinzelWertungJuror()
                || !row->hasJuriertBeiId() || !persons.count(row->getJuriertBeiId()) || !row->hasEinzelWertungId())
                continue;
            const int zeile = zeileVonWertung[row->getEinzelWertungId()];
            // A picture on no line of the export has no cell to fill.
            if (zeile < 0)
                continue;
            // Juror columns are keyed by the JuriertBei id and appear in the order of each juror's
            // first score.
            const QString jurorKey = QString::number(row->getJuriertBeiId());
            if (!jurorBlock->hasColumn(jurorKey))
                jurorBlock->addColumn(jurorKey,
                                      new DataExportColumn(jurorName(persons[row->getJuriertBeiId()]), nullptr));
            static_cast<DataExportColumn *>(jurorBlock->getColumn(jurorKey))
                ->setValue(zeile, punkteText(row->hasEinzelWertungBewertung(),
                                             row->hasEinzelWertungBewertung() ? row->getEinzelWertungBewertung() : 0));
            // Summe shows the row's kept score, not a sum of the juror cells; every row on a line
            // rewrites it, so the last such row of the label decides.
            summenSpalten[name]->setValue(
                zeile, punkteText(row->hasWertungBewertung(), row->hasWertungBewertung() ? row->getWertungBewertung() : 0));
        }
        // The block joins the outer one under the id of the first round of its label, and the
        // outer block takes it over.
        if (neueRunde)
            gesamt->getBlock()->addColumn(QString::number(id), neueRunde.release());
    }
    for (const QString &name : namen)
        rundenSpalten[name]->getBlock()->addColumn(QStringLiteral("Summe"), summenSpalten[name]);

    column->getParentBlock()->replaceColumn(column->getName(), gesamtBesitz.release());
    ctx->log(kCategory, location, 6, QStringLiteral("EinzelWertungenConverter fertig."));
}

void StatistikConverter::convert(DatabaseContext *ctx, DataExportColumn *column)
{
    const QString location = QStringLiteral("StatistikConverter");
    ctx->log(kCategory, location, 6, QStringLiteral("StatistikConverter gestartet."));
    // Cleared for each conversion, so ids from an earlier run cause nothing to be skipped.
    visited.clear();
    Owned<StatistikData> gelesen;
    // Non-integer cells are skipped; the rest form the top level of the tree in column order.
    for (const QString &text : column->getValues()) {
        bool ok = false;
        const qlonglong id = text.toLongLong(&ok, 10);
        if (!ok)
            continue;
        // A row gone since the search is left out.
        if (StatistikData *row = StatistikDataController().findById(ctx, id))
            gelesen.emplace_back(row);
    }
    std::vector<StatistikData *> oben = release(gelesen);
    auto block = std::make_unique<BlockExportColumn>(QObject::tr("Statistik"));
    block->setBlock(new ExportBlock());
    std::vector<DataExportColumn *> ebenen;
    // The level columns belong to no block yet, so on failure they are freed here before the
    // exception goes on.
    try {
        fillTree(ctx, ebenen, oben, 0, 0);
    } catch (...) {
        for (DataExportColumn *ebene : ebenen)
            delete ebene;
        throw;
    }
    for (std::size_t tiefe = 0; tiefe < ebenen.size(); ++tiefe)
        block->getBlock()->addColumn(QString::number(tiefe), ebenen[tiefe]);
    column->getParentBlock()->replaceColumn(column->getName(), block.release());
    ctx->log(kCategory, location, 6, QStringLiteral("StatistikConverter fertig."));
}

int StatistikConverter::fillTree(DatabaseContext *ctx, std::vector<DataExportColumn *> &levels,
                                 std::vector<StatistikData *> nodes, int depth, int row)
{
    const Owned<StatistikData> besitz = own(std::move(nodes));
    for (auto &node : besitz) {
        // Checked before writing, so a node reached again takes no row and its subtree is not
        // walked twice.
        if (!visited.insert(node->getId()).second)
            continue;
        // A level column is made the first time that depth is reached, so there are as many
        // columns as the deepest written path has nodes.
        while (int(levels.size()) <= depth)
            levels.push_back(new DataExportColumn(QString(), nullptr));
        levels[std::size_t(depth)]->setValue(row, node->hasText() ? node->getText() : QObject::tr("(keine Daten"));
        // Children start on the row after their parent, and one row stays free after each subtree:
        // for A with child C, then B, A is at row 0, C at row 1, rows 2 and 3 stay free, and B is
        // at row 4.
        row = fillTree(ctx, levels, StatistikDataController().findByParent(ctx, node.get()), depth + 1, row + 1) + 1;
    }
    return row;
}
