#pragma once

// The back end of DatabaseContext::log: filters each message by the event-log settings and
// writes it as an EventLog row, a line on standard output, both or neither.

#include <QString>
#include <map>
#include <vector>

class DatabaseContext;
class EventLogCategory;
class EventLogSettings;

class EventLogger
{
public:
    explicit EventLogger(DatabaseContext *context);
    ~EventLogger();
    EventLogger(const EventLogger &) = delete;
    EventLogger &operator=(const EventLogger &) = delete;

    void log(QString category, QString location, int level, QString text);
    // Reads categories and settings anew, then enables the logger.
    void reload(DatabaseContext *context);
    void disable();

private:
    void clear();
    bool matches(EventLogSettings *settings, EventLogCategory *category, const QString &location, int level);

    DatabaseContext *context;
    std::map<QString, EventLogCategory *> categoriesByName;
    std::map<qlonglong, EventLogSettings *> settingsById;
    std::multimap<qlonglong, EventLogSettings *> settingsByCategory;
    std::multimap<QString, EventLogSettings *> settingsByLocation;
    std::vector<EventLogSettings *> unspecificSettings;
    bool enabled = false;
};
