#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class DataTuple;

// The name as one component of a path: every "/", "\\", ":" and control character made "_".
QString fileNameComponent(QString name);

// Per-table export rules: which attributes get columns, and the file name of a BLOB value.
class ExportStrategy : public QObject
{
    Q_OBJECT
public:
    virtual bool exportAttribute(QString entityDBName, QString attributeDBName) = 0;
    virtual QString getBlobFileName(DataTuple *row, QString attributeDBName) = 0;
};

// Leaves out the technical columns and the stored password.
class PersistentExportStrategy : public ExportStrategy
{
    Q_OBJECT
public:
    bool exportAttribute(QString entityDBName, QString attributeDBName) override;
    // A null text: only picture data is written to files.
    QString getBlobFileName(DataTuple *row, QString attributeDBName) override;
};

class BildDatenExportStrategy : public PersistentExportStrategy
{
    Q_OBJECT
public:
    // nummer + "_" + the last path component of dateiname, with every "/", "\", ":" and control
    // character left replaced by "_", so the name stays inside the export directory.
    QString getBlobFileName(DataTuple *row, QString attributeDBName) override;
};

// The member columns of the competition export with member data: identity, club, membership data
// and name. The other columns are left out of the file, so an import does not clear them.
class MitgliedsauszugExportStrategy : public PersistentExportStrategy
{
    Q_OBJECT
public:
    // The attributes a reduced member keeps ("id" among them).
    static const QStringList &behalteneAttribute();
    bool exportAttribute(QString entityDBName, QString attributeDBName) override;
};
