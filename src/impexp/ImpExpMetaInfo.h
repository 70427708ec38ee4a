#pragma once

#include <QDateTime>
#include <QString>

// The meta lines of one import/export file. A line the file lacks leaves a null text or an
// invalid time.
class ImpExpMetaInfo
{
public:
    ImpExpMetaInfo(QString dataModelVersion, QString generatorVersion, QDateTime writtenAt)
        : dataModelVersion(std::move(dataModelVersion)), generatorVersion(std::move(generatorVersion)),
          writtenAt(std::move(writtenAt))
    {
    }

    QString getDataModelVersion() const { return dataModelVersion; }
    QString getGeneratorVersion() const { return generatorVersion; }
    QDateTime getWrittenAt() const { return writtenAt; }

private:
    QString dataModelVersion;
    QString generatorVersion;
    QDateTime writtenAt;
};
