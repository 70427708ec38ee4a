#pragma once

// The competition search form: name, number, a date range and place. Name, number and place match
// as prefixes; the found competitions leave by signal.

#include <QWidget>
#include <memory>
#include <vector>

class DatabaseContext;
class QDataWidgetMapper;
class QLineEdit;
class Wettbewerb;
class WettbewerbsSucheSearchModel;

class WettbewerbsSucheWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WettbewerbsSucheWidget(DatabaseContext *context);
    ~WettbewerbsSucheWidget() override;

    // Keyboard focus into the first field.
    void setzeFokus();

signals:
    // The competitions found, in the order the database returned them; they pass to the receiver.
    void sucheErfolgreich(std::vector<Wettbewerb *> wettbewerbe);
    void searchFieldsEdited();

public slots:
    void suche();
    void setzeSuchfelderZurueck();

private slots:
    void afterEditOfSearchFields();

private:
    bool pruefeEingaben();

    DatabaseContext *context;
    std::unique_ptr<WettbewerbsSucheSearchModel> searchModel;
    QDataWidgetMapper *mapper;
    QLineEdit *nameEditor;
};
