#pragma once

// The club form of the club dialog: own and full number, name, inactive flag, superior club,
// address and contact. It writes every edit into the club it is given (the dialog's working
// copy) and stores nothing itself.

#include "Verein.h"
#include <QWidget>

class DatabaseContext;
class EntityForm;
class QLineEdit;
class QPushButton;

class VereinBearbeitenWidget : public QWidget
{
    Q_OBJECT
public:
    VereinBearbeitenWidget(Verein *verein, DatabaseContext *context, bool editierbar);
    ~VereinBearbeitenWidget() override;

    // The keyboard focus to the own-number editor.
    void setzeFokus();
    // Every mapped editor into the club.
    bool submit();

public slots:
    // The club's full number from its superior club's stored number and its own number; a
    // failed computation leaves the number as it was.
    void aktualisiereVereinsNummerKomplett(Verein *verein);
    // Lets the user choose the superior club (or none).
    void sucheDachverband();

private:
    void zeigeDachverband();
    // The chosen club is the club itself or lies below it: the hierarchy would become a circle.
    bool liegtUnterhalb(qlonglong kandidatId);

    QLineEdit *dachverbandFeld;
    QLineEdit *nummerLokalFeld;
    Verein *verein;
    EntityForm *form;
    DatabaseContext *context;
};
