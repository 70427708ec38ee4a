#pragma once

// The export call strategies that write the full, importable format, and the composite export
// that writes one file per entry. The list exports: ListExportCallStrategies.h and
// EinzelWertungenExportCallStrategy.h.

#include "ExportCallStrategy.h"

#include <QString>
#include <map>
#include <memory>

class Wettbewerb;

// Business and technical data in one file.
class AlleDatenExportCallStrategy : public ExportCallStrategy
{
public:
    void execute(DatabaseContext *ctx, QString fileName) override;
};

// Every VereinsDatenBerechtigung row.
class DatenberechtigungenExportCallStrategy : public ExportCallStrategy
{
public:
    void execute(DatabaseContext *ctx, QString fileName) override;
};

class FachlicheDatenExportCallStrategy : public ExportCallStrategy
{
public:
    void execute(DatabaseContext *ctx, QString fileName) override;
};

class TechnischeDatenExportCallStrategy : public ExportCallStrategy
{
public:
    void execute(DatabaseContext *ctx, QString fileName) override;
};

// One competition with its dependent rows, without member data. The competition stays the
// caller's.
class WettbewerbAlleineExportCallStrategy : public ExportCallStrategy
{
public:
    explicit WettbewerbAlleineExportCallStrategy(Wettbewerb *wettbewerb) : wettbewerb(wettbewerb) {}
    void execute(DatabaseContext *ctx, QString fileName) override;

private:
    Wettbewerb *wettbewerb;
};

// The same plus the reduced members, the external jurors and the members' clubs.
class WettbewerbMitMitgliedernExportCallStrategy : public ExportCallStrategy
{
public:
    explicit WettbewerbMitMitgliedernExportCallStrategy(Wettbewerb *wettbewerb) : wettbewerb(wettbewerb) {}
    void execute(DatabaseContext *ctx, QString fileName) override;

private:
    Wettbewerb *wettbewerb;
};

// Several exports side by side: each entry writes the file named after it (umlauts replaced,
// "/", "\", ":" and control characters made "_", plus ".csv") into the directory of the file
// name it is given, in ascending order of the names; that file name itself is not written.
class CompositeExportCallStrategy : public ExportCallStrategy
{
public:
    // Takes the strategy; one held under the name before is deleted.
    void addStrategy(QString name, ExportCallStrategy *strategy);
    // Two entries that would write one file (without regard to case) are refused before any is
    // run: "Doppelter Dateiname".
    void execute(DatabaseContext *ctx, QString fileName) override;
    // The file name of an entry.
    static QString getFileName(QString name);

private:
    std::map<QString, std::unique_ptr<ExportCallStrategy>> strategies;
};
