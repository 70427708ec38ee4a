/*
 * Decides where each log message goes and writes it there. reload() reads every event-log category
 * and settings row into maps owned here, indexing settings by category id, by location and as
 * unspecific; destinations() gathers the rows that could concern a message, filters them with
 * matches() and ORs their flags, and both log() and wouldLog() rest on that. Nothing is logged
 * while disabled, which is the state from construction until the first reload() and again after
 * disable().
 */
#include "EventLogger.h"

#include "DatabaseContext.h"
#include "EventLog.h"
#include "EventLogCategory.h"
#include "EventLogCategoryController.h"
#include "EventLogController.h"
#include "EventLogSettings.h"
#include "EventLogSettingsController.h"
#include "LogText.h"
#include "PersistenceException.h"
#include "Session.h"

#include <QDateTime>
#include <iostream>
#include <memory>

namespace {

// Longer texts are split; 225 leaves room for the prefix "Multi-Line Msg, Part N: ", 23 characters
// plus the digits of N, within 255.
const int kColumnWidth = 255;
const int kPieceLength = 225;

// Compares the message's level with the row's: row level 5 with ">=" takes a message of level 7
// and rejects one of level 3.
bool levelMatches(const QString &levelOperand, int messageLevel, int rowLevel)
{
    if (levelOperand == QLatin1String(">="))
        return messageLevel >= rowLevel;
    if (levelOperand == QLatin1String("<="))
        return messageLevel <= rowLevel;
    if (levelOperand == QLatin1String("="))
        return messageLevel == rowLevel;
    if (levelOperand == QLatin1String(">"))
        return messageLevel > rowLevel;
    if (levelOperand == QLatin1String("<"))
        return messageLevel < rowLevel;
    // An operand other than these five lets every level through.
    return true;
}

} // namespace

EventLogger::EventLogger(DatabaseContext *context) : context(context)
{
}

EventLogger::~EventLogger()
{
    clear();
}

void EventLogger::clear()
{
    // Only the by-name and by-id maps own their rows; the multimaps and the vector point into
    // settingsById, so they are cleared without freeing.
    for (auto &entry : categoriesByName)
        delete entry.second;
    for (auto &entry : settingsById)
        delete entry.second;
    categoriesByName.clear();
    settingsById.clear();
    settingsByCategory.clear();
    settingsByLocation.clear();
    unspecificSettings.clear();
}

void EventLogger::disable()
{
    enabled = false;
}

void EventLogger::reload(DatabaseContext *context)
{
    const QString category = QStringLiteral("Log");
    const QString location = QStringLiteral("EventLogger");
    // Logged before clear() while the old settings still decide; on the first reload the logger is
    // still disabled, so this goes nowhere.
    context->log(category, location, 7, QStringLiteral("Starting to reload EventLog-configuration..."));
    clear();

    // Such a row can never be named by a message. Reported once the new settings are in force:
    // while they load, no message gets anywhere.
    int withoutName = 0;
    for (EventLogCategory *row : EventLogCategoryController().find(context, {})) {
        if (!row->hasName()) {
            delete row;
            ++withoutName;
            continue;
        }
        // Of two categories with one name the later row wins and the earlier one is freed.
        EventLogCategory *&slot = categoriesByName[row->getName()];
        delete slot;
        slot = row;
    }
    for (EventLogSettings *row : EventLogSettingsController().find(context, {})) {
        // A second row with the same id cannot come from the table; keep the first owner.
        if (!settingsById.emplace(row->getId(), row).second) {
            delete row;
            continue;
        }
        // A row with both category and location goes into both indexes; a row with neither is a
        // candidate for every message.
        if (row->hasCategory())
            settingsByCategory.emplace(row->getCategory(), row);
        if (row->hasLocation())
            settingsByLocation.emplace(row->getLocation(), row);
        if (!row->hasCategory() && !row->hasLocation())
            unspecificSettings.push_back(row);
    }
    enabled = true;
    for (int i = 0; i < withoutName; ++i)
        context->log(category, location, 9,
                     QStringLiteral("Found EventLogCategory without name.  Ignoring it.  Maybe there is some "
                                    "inconsistency."));
    context->log(category, location, 7,
                 QStringLiteral("Finished reloading EventLog-configuration, logger now enabled."));
}

bool EventLogger::matches(EventLogSettings *settings, EventLogCategory *category, const QString &location, int level)
{
    if (category && settings->hasCategory() && settings->getCategory() != category->getId())
        return false;
    // A blank or whitespace-only location in the row, like a null location in the message, does
    // not restrict.
    if (!location.isNull() && settings->hasLocation()) {
        const QString rowLocation = settings->getLocation();
        if (!rowLocation.trimmed().isEmpty() && rowLocation != location)
            return false;
    }
    if (settings->hasLevel()) {
        // A level without operand means that level or above.
        const QString op = settings->hasLevelOperand() ? settings->getLevelOperand() : QStringLiteral(">=");
        if (!levelMatches(op, level, settings->getLevel()))
            return false;
    }
    return true;
}

EventLogger::Destinations EventLogger::destinations(const QString &category, const QString &location, int level)
{
    Destinations where;
    // An unknown category name counts as no category: only location and unspecific rows reach the
    // message, and standard output shows NoCategory.
    if (!category.isNull()) {
        auto it = categoriesByName.find(category);
        if (it != categoriesByName.end())
            where.known = it->second;
    }
    std::vector<EventLogSettings *> candidates;
    if (where.known) {
        auto range = settingsByCategory.equal_range(where.known->getId());
        for (auto it = range.first; it != range.second; ++it)
            candidates.push_back(it->second);
    }
    if (!location.isNull()) {
        auto range = settingsByLocation.equal_range(location);
        for (auto it = range.first; it != range.second; ++it)
            candidates.push_back(it->second);
    }
    // A row reached through both its category and its location is checked twice; since the flags
    // are only ORed, that changes nothing.
    candidates.insert(candidates.end(), unspecificSettings.begin(), unspecificSettings.end());

    for (EventLogSettings *settings : candidates) {
        if (!matches(settings, where.known, location, level))
            continue;
        where.toDatabase = where.toDatabase || (settings->hasToDB() && settings->getToDB());
        where.toOutput = where.toOutput || (settings->hasToStdOut() && settings->getToStdOut());
    }
    return where;
}

bool EventLogger::wouldLog(const QString &category, const QString &location, int level)
{
    if (!enabled)
        return false;
    const Destinations where = destinations(category, location, level);
    return where.toDatabase || where.toOutput;
}

void EventLogger::log(QString category, QString location, int level, QString text)
{
    if (!enabled)
        return;
    // Example: 600 characters become pieces of 225, 225 and 150, logged as parts 1 to 3 through
    // this same method; with its prefix each piece stays within 255 and is filtered on its own.
    if (logtext::characterCount(text) > kColumnWidth) {
        int part = 1;
        for (const QString &piece : logtext::split(text, kPieceLength))
            log(category, location, level, QStringLiteral("Multi-Line Msg, Part ") + QString::number(part++)
                                               + QStringLiteral(": ") + piece);
        return;
    }

    const Destinations where = destinations(category, location, level);
    EventLogCategory *known = where.known;
    const bool toDatabase = where.toDatabase;
    const bool toOutput = where.toOutput;

    if (toDatabase) {
        auto row = std::make_unique<EventLog>();
        // A failed save is reported on standard output and swallowed, so a PersistenceException
        // never reaches the caller of log().
        try {
            if (known)
                row->setCategory(known->getId());
            if (!location.isNull())
                row->setLocation(logtext::cut(location, kColumnWidth));
            row->setExecution_tist(QDateTime::currentDateTime());
            row->setLevel(level);
            row->setText(text);
            Session *session = context->getSession();
            // The session id is set only when the session row has one.
            if (session && session->hasId())
                row->setSession(session->getId());
            EventLogController().save(context, row.get());
        } catch (const PersistenceException &e) {
            std::cout << "Unable to write the log.  Reason: " << e.getTitle().toLocal8Bit().constData()
                      << "; Details: " << e.getText().toLocal8Bit().constData() << std::endl;
        }
    }
    if (toOutput) {
        // Example line: "[Log][7] EventLogger says: Finished…"; a null location prints as "Some
        // module".
        std::cout << (known ? QStringLiteral("[") + category + QStringLiteral("]") : QStringLiteral("[NoCategory]"))
                         .toLocal8Bit()
                         .constData()
                  << "[" << level << "] "
                  << (location.isNull() ? QStringLiteral("Some module") : location).toLocal8Bit().constData()
                  << " says: " << text.toLocal8Bit().constData() << std::endl;
    }
}
