#pragma once

// The club chooser: search fields above, the clubs found below, and the choice of one club or,
// where the caller allows it, of no club.

#include <QDialog>
#include <vector>

class DatabaseContext;
class QItemSelection;
class QKeyEvent;
class QPushButton;
class Verein;
class VereinsListe;
class VereinsSucheWidget;

class VereinsSucheDialog : public QDialog
{
    Q_OBJECT
public:
    VereinsSucheDialog(QWidget *parent, DatabaseContext *context, bool keinenErlaubt);

    // Null when cancelled; an empty vector when accepted without a club ("&Keinen Verein
    // auswaehlen"); else one club, a copy. The caller deletes the vector and the club.
    static std::vector<Verein *> *waehleVerein(QWidget *parent, DatabaseContext *context, bool keinenErlaubt);

    // A copy of the only selected club, or null.
    Verein *getAusgewaehlterVerein();
    VereinsListe *getVereinsListe() const;
    VereinsSucheWidget *getVereinsSucheWidget() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void schliesseUndOeffneVerein();
    void schliesseUndWaehleKeinenVerein();
    void schliesse();
    void sucheErfolgreich(std::vector<Verein *> vereine);
    void searchFieldsEdited();
    void vereinsSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void vereinDoubleClick(Verein *verein, int attributeIndex);

private:
    QWidget *erzeugeButtons(bool keinenErlaubt);
    void aktualisiereButtons();
    void log(const QString &text);

    DatabaseContext *context;
    bool suchergebnisAktuell = false;
    bool keinenErlaubt;
    VereinsListe *liste;
    VereinsSucheWidget *suchWidget;
    QPushButton *auswaehlenButton = nullptr;
    QPushButton *keinenButton = nullptr;
    QPushButton *abbrechenButton = nullptr;
};
