#pragma once

// The search above the round list: the rounds of one judging session, optionally of the
// categories whose name begins with a text and of one age group. The criteria stay between searches.

#include <QWidget>
#include <memory>
#include <vector>

class DatabaseContext;
class DurchgangsListeJoinModel;
class DurchgangsListeJoinSearchModel;
class EntityForm;
class Jurierung;
class QLineEdit;

class DurchgangsSucheWidget : public QWidget
{
    Q_OBJECT
public:
    // jurierung stays the caller's and must outlive the widget.
    DurchgangsSucheWidget(DatabaseContext *context, Jurierung *jurierung);
    ~DurchgangsSucheWidget() override;

    // The keyboard focus to the category name field.
    void setzeFokus();

signals:
    // The rows found, new objects that belong to the receiver.
    void sucheErfolgreich(std::vector<DurchgangsListeJoinModel *> rows);

public slots:
    void suche();
    // Empties the fields; the judging session stays.
    void setzeSuchfelderZurueck();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *erzeugeSuchfelder();
    QWidget *erzeugeButtons();
    void log(const QString &text);

    DatabaseContext *context;
    std::unique_ptr<DurchgangsListeJoinSearchModel> suchModel;
    Jurierung *jurierung;
    EntityForm *form = nullptr;
    QLineEdit *sparteEditor = nullptr;
};
