#pragma once

// A tab of log rules (the event-log and the query-log settings): the list of every rule and the
// buttons to add, edit and delete one. After each stored change the tab reads the rules anew and
// the context reloads that logger's settings. The member says where its rules come from.

#include "EditDialog.h"

#include <QWidget>
#include <utility>
#include <vector>

class DatabaseContext;
class ListWidget;
class QDialog;
class QItemSelection;
class QKeyEvent;
class QPushButton;

// The texts of a rule's edit dialog: the settings titles, the modes logged as NEW, VIEW, EDIT.
EditDialog::Texte regelDialogTexte(const QString &klassenName);

// A rule dialog stores what each of its editors shows, touched or not (the form writes back only
// what the user changed): an attribute still null after the form's submit gets the editor's value.
void uebernimmAngezeigtes(QAbstractListModel *regel, const std::vector<std::pair<int, QWidget *>> &editoren);

class LogRegelTab : public QWidget
{
    Q_OBJECT
protected:
    // liste becomes the tab's child; logOrt is the location of its call lines.
    LogRegelTab(DatabaseContext *ctx, ListWidget *liste, const QString &logOrt);
    // The member constructor's last step: first load, buttons, connections.
    void starte();

    // Every rule anew into the list; throws on a database error.
    virtual void ladeRegeln() = 0;
    // The edit dialog for a new rule, or for the selected one (null when none is selected).
    virtual QDialog *neuerDialog() = 0;
    virtual QDialog *bearbeitenDialog() = 0;
    // Deletes the selected rule; false when none is selected.
    virtual bool loescheMarkierte() = 0;
    virtual void ladeLoggerNeu() = 0;

    void keyPressEvent(QKeyEvent *event) override;
    ListWidget *regelListe() const;

    DatabaseContext *ctx;

protected slots:
    void openNewSettingDialog();
    void openSettingEditDialog();
    void deleteSetting();
    void settingSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    void loadSettings();
    void updateButtons();
    void log(const QString &text);

    ListWidget *liste;
    QString logOrt;
    QPushButton *hinzufuegenButton;
    QPushButton *bearbeitenButton;
    QPushButton *loeschenButton;
};
