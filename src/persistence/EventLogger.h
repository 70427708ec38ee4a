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
    // Whether such a message would be written anywhere (the text plays no part).
    bool wouldLog(const QString &category, const QString &location, int level);
    // Reads categories and settings anew, then enables the logger.
    void reload(DatabaseContext *context);
    void disable();

private:
    struct Destinations
    {
        EventLogCategory *known = nullptr;
        bool toDatabase = false;
        bool toOutput = false;
    };
    Destinations destinations(const QString &category, const QString &location, int level);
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
