#pragma once

// The search form for application users (name, login flags, member number and names) and the
// pick-one dialog made of it and a user list. Users without a member come from a second search
// on Benutzer when no member criterion is given.

#include "BenutzerListeJoinModel.h"
#include "SearchForm.h"

#include <QDialog>
#include <vector>

class BenutzerListe;
class BenutzerListeJoinSearchModel;
class DatabaseContext;
class QCheckBox;

class BenutzerSucheWidget : public SearchForm
{
    Q_OBJECT
public:
    explicit BenutzerSucheWidget(DatabaseContext *ctx);

signals:
    // One successful search (also an empty one); the receiver owns the rows.
    void sucheErfolgreich(std::vector<BenutzerListeJoinModel *> rows);

protected:
    void sucheAus() override;
    // Both login flags as at the start: GUI users, web or not.
    void leereKriterien() override;

private slots:
    void guiBenutzerChanged();
    void guiBenutzerEgalChanged();
    void webBenutzerChanged();
    void webBenutzerEgalChanged();

private:
    BenutzerListeJoinSearchModel *kriterien;
    QCheckBox *guiBox;
    QCheckBox *guiEgalBox;
    QCheckBox *webBox;
    QCheckBox *webEgalBox;
};

class BenutzerSucheDialog : public QDialog
{
    Q_OBJECT
public:
    // A copy of the only marked row when the dialog was accepted (the caller owns it), else null.
    static BenutzerListeJoinModel *waehleBenutzer(DatabaseContext *ctx);

    explicit BenutzerSucheDialog(DatabaseContext *ctx);
    BenutzerListe *getListe() const;

private slots:
    void schliesseUndWaehleBenutzer();
    void schliesseUndBrecheAb();

private:
    void log(const QString &text);

    DatabaseContext *ctx;
    BenutzerListe *liste;
    BenutzerSucheWidget *suche;
};
