#pragma once

// The list exports: one CSV file for reading (no meta lines, no line kinds, German column
// headers, nested headers on further lines), one line per row of one table. Every member is
// data over one run-time: its table, its columns (path, header, converter), its log line, and
// where its rows come from (given by the caller, or read by the member). Each run builds and
// releases its own writer, data set, options and columns; the rows handed in stay the caller's.

#include "ExportCallStrategy.h"
#include "ExportSupport.h"

#include <QStringList>
#include <memory>
#include <vector>

class Durchgang;
class ExportAttributePath;
class ExportConverter;
class Mitglied;
class Persistent;
class TeilnehmerKombinationsWertung;
class TeilnehmerWertung;
class Verein;
class VereinsKombinationsWertung;
class VereinsWertung;
class Wettbewerb;

// One column of a list: the path from the row to the value, its header, and the converter that
// computes it (made afresh for each run; none for plain values).
struct ListExportColumn
{
    QStringList path;
    QString header;
    ExportConverter *(*makeConverter)() = nullptr;
};

struct ListExport
{
    // The table of the rows (the key of the columns).
    QString entity;
    // The log line before writing: logPrefix + number of rows + logSuffix at level 6 under
    // location; none without logPrefix.
    QString location;
    QString logPrefix;
    QString logSuffix;
    std::vector<ListExportColumn> columns;
};

// Writes the rows (in their order) of the table entity with the given columns in the list format.
// The columns (and their converters) must live until it returns.
void exportiereListe(DatabaseContext *ctx, const QString &fileName, const QString &entity,
                     const std::vector<Persistent *> &rows, const std::vector<ExportAttributePath *> &columns);

class ListExportCallStrategy : public ExportCallStrategy
{
public:
    void execute(DatabaseContext *ctx, QString fileName) override;

protected:
    explicit ListExportCallStrategy(const ListExport &list) : list(list) {}
    // The rows to write, in order; what is loaded for them goes into loaded.
    virtual std::vector<Persistent *> rows(DatabaseContext *ctx, exportsupport::Loaded &loaded) = 0;

private:
    const ListExport &list;
};

// A list of the rows the caller hands in.
class GivenRowsExportCallStrategy : public ListExportCallStrategy
{
protected:
    GivenRowsExportCallStrategy(const ListExport &list, std::vector<Persistent *> given)
        : ListExportCallStrategy(list), given(std::move(given))
    {
    }
    std::vector<Persistent *> rows(DatabaseContext *, exportsupport::Loaded &) override { return given; }

private:
    std::vector<Persistent *> given;
};

// The address list of the members, in the order given.
class AdressdatenExportCallStrategy : public GivenRowsExportCallStrategy
{
public:
    explicit AdressdatenExportCallStrategy(std::vector<Mitglied *> mitglieder);
};

class TeilnehmerWertungExportCallStrategy : public GivenRowsExportCallStrategy
{
public:
    explicit TeilnehmerWertungExportCallStrategy(std::vector<TeilnehmerWertung *> rows);
};

class TeilnehmerKombinationsWertungExportCallStrategy : public GivenRowsExportCallStrategy
{
public:
    explicit TeilnehmerKombinationsWertungExportCallStrategy(std::vector<TeilnehmerKombinationsWertung *> rows);
};

class VereinsWertungExportCallStrategy : public GivenRowsExportCallStrategy
{
public:
    explicit VereinsWertungExportCallStrategy(std::vector<VereinsWertung *> rows);
};

class VereinsKombinationsWertungExportCallStrategy : public GivenRowsExportCallStrategy
{
public:
    explicit VereinsKombinationsWertungExportCallStrategy(std::vector<VereinsKombinationsWertung *> rows);
};

// The office holders "OBMANN", "KASSIER" and "EHRENMITGLIED" of the club (null: of every club
// the user may read), in the order the database gives them.
class FunktionstraegerExportCallStrategy : public ListExportCallStrategy
{
public:
    explicit FunktionstraegerExportCallStrategy(Verein *verein);

protected:
    std::vector<Persistent *> rows(DatabaseContext *ctx, exportsupport::Loaded &loaded) override;

private:
    Verein *verein;
};

// The picture order of one round: its score rows by their position.
class BildNummernExportCallStrategy : public ListExportCallStrategy
{
public:
    explicit BildNummernExportCallStrategy(Durchgang *durchgang);

protected:
    std::vector<Persistent *> rows(DatabaseContext *ctx, exportsupport::Loaded &loaded) override;

private:
    Durchgang *durchgang;
};

// The statistics tree of one competition, each row's text in the column of its depth.
class StatistikDataExportCallStrategy : public ListExportCallStrategy
{
public:
    explicit StatistikDataExportCallStrategy(Wettbewerb *wettbewerb);

protected:
    std::vector<Persistent *> rows(DatabaseContext *ctx, exportsupport::Loaded &loaded) override;

private:
    Wettbewerb *wettbewerb;
};
