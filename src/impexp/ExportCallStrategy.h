#pragma once

#include <QString>

class DatabaseContext;

// One kind of export: writes its CSV file fileName, and every further file of the export (picture
// files, the parts of a composite export) into the directory that holds it. Throws Exception or
// PersistenceException.
class ExportCallStrategy
{
public:
    virtual ~ExportCallStrategy() = default;
    virtual void execute(DatabaseContext *ctx, QString fileName) = 0;
};
