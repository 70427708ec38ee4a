#pragma once

// The search form of the juror choice: first and last name as prefixes; one search asks both the
// members and the external jurors and hands each result on by a signal of its own.

#include "ExternerJuror.h"
#include "Mitglied.h"
#include "SearchForm.h"

#include <QLineEdit>
#include <vector>

// A search field that turns Alt+M and Alt+E into requests to switch the juror choice's list.
class JurorHinzufuegenLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    JurorHinzufuegenLineEdit();

signals:
    void mitgliederListePressed();
    void externeJurorenListePressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class JurorSuchenWidget : public SearchForm
{
    Q_OBJECT
public:
    explicit JurorSuchenWidget(DatabaseContext *context);

signals:
    // New objects; the receiver takes them over.
    void sucheErfolgreich(std::vector<Mitglied *> mitglieder);
    void sucheErfolgreich(std::vector<ExternerJuror *> juroren);
    void mitgliederListePressed();
    void externeJurorenListePressed();

protected:
    void sucheAus() override;

private slots:
    void afterMitgliederListePressed();
    void afterExterneJurorenListePressed();
};
