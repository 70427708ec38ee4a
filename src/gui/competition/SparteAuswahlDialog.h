#pragma once

// The modal choice of one category of a competition (or, where the caller allows it, of none).

#include <QDialog>
#include <vector>

class DatabaseContext;
class Sparte;
class SpartenListe;
class Wettbewerb;

class SparteAuswahlDialog : public QDialog
{
    Q_OBJECT
public:
    // Runs the choice. Null: cancelled; empty: closed without a category; else one copy of the
    // chosen category. The caller owns the vector and its element.
    static std::vector<Sparte *> *waehleSparte(QWidget *parent, DatabaseContext *context, Wettbewerb *wettbewerb,
                                               bool keineErlaubt);

    SparteAuswahlDialog(QWidget *parent, DatabaseContext *context, Wettbewerb *wettbewerb, bool keineErlaubt);
    // A copy of the marked category (the caller owns it), null unless exactly one row is marked.
    Sparte *getAusgewaehlteSparte();

private slots:
    void schliessenUndSparteAuswaehlen();
    void schliessenUndKeineSparteAuswaehlen();
    void schliessenUndAbbrechen();
    void doubleClick(Sparte *sparte, int attributeIndex);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void log(const QString &text);

    DatabaseContext *context;
    SpartenListe *spartenListe;
};
