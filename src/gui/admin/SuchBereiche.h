#pragma once

// What the log and session search forms share: the bounds typed as text (time stamps, numbers)
// that become typed criteria before each search, and the line that names a chosen session.

#include <QString>
#include <vector>

class DatabaseContext;
class QAbstractItemModel;
class QWidget;
class Session;

// One typed bound: the text attribute the form binds and the criterion it becomes.
struct SuchBereich
{
    enum Art { Zeitstempel, Ganzzahl, Id };
    int textAttribut;
    int zielAttribut;
    Art art;
    const char *logText; // of a refusal; not translated
    const char *titel;   // translated in the form's context
    const char *text;    // translated; a time stamp's %1 is the typed text, the format hint follows
};

// Each bound in order: a null or empty text makes the criterion null, else the unchanged text is
// converted (wandleInZeitstempel, a decimal 32-bit or 64-bit number). The first that does not
// convert is logged (category "Fehlermeldung", logOrt, level 7) and shown on parent; the result is
// then false and the later bounds stay as they were.
bool pruefeSuchBereiche(QWidget *parent, DatabaseContext *ctx, const QString &logOrt, const char *kontext,
                        QAbstractItemModel *suchModell, const std::vector<SuchBereich> &bereiche);

// "Benutzer <name> auf Rechner <host> ab <start>", with the fallback texts for null parts; the
// empty text without a session. The translatable pieces come from the form.
struct SessionZeilenTexte
{
    QString benutzer;
    QString ohneBenutzername;
    QString ohneRechnername;
    QString ohneBeginn;
};
QString sessionZeile(const Session *session, const SessionZeilenTexte &texte);
