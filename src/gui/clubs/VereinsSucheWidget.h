#pragma once

// The search fields of the club chooser: full number, name and town as prefixes, and whether to
// look for the inactive or the active clubs.

#include <QWidget>
#include <memory>
#include <vector>

class DatabaseContext;
class QDataWidgetMapper;
class Verein;
class VereinsSucheSearchModel;

class VereinsSucheWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VereinsSucheWidget(DatabaseContext *context);
    ~VereinsSucheWidget() override;

signals:
    void searchFieldsEdited();
    // New clubs; the receiver takes them over.
    void sucheErfolgreich(std::vector<Verein *> vereine);

public slots:
    void suche();
    void setzeSuchfelderZurueck();
    void afterEditOfSearchFields();

private:
    DatabaseContext *context;
    std::unique_ptr<VereinsSucheSearchModel> suchModell;
    std::unique_ptr<QDataWidgetMapper> mapper;
};
