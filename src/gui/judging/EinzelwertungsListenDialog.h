#pragma once

// The single scores of one picture in one round, with the scores, in a small dialog of its own.

#include <QDialog>

class DatabaseContext;
class Wertung;

class EinzelwertungsListenDialog : public QDialog
{
    Q_OBJECT
public:
    // wertung stays the caller's; a database error while loading passes on (no dialog is shown).
    EinzelwertungsListenDialog(QWidget *parent, DatabaseContext *context, Wertung *wertung);

    // Shows the single scores modally.
    static void zeigeEinzelwertungen(QWidget *parent, DatabaseContext *context, Wertung *wertung);

private slots:
    void schliessen();

private:
    void log(const QString &text);

    Wertung *wertung;
    DatabaseContext *context;
};
