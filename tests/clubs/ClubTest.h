#pragma once

// The club and juror windows against the test server: the tables they touch are emptied for the
// test and come back afterwards, a root context, helpers for rows and buttons.

#include "CoreDbTest.h"
#include "GuiTestSupport.h"

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <string>

class ClubTest : public CoreDbTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::string q(const QString &text);
    // A club row; dachverband 0 for none.
    qlonglong club(const std::string &name, const std::string &lokal, const std::string &komplett,
                   qlonglong dachverband = 0, bool inaktiv = false);
    qlonglong member(qlonglong verein, const std::string &vorname, const std::string &nachname,
                     const std::string &nummerKomplett = "");
    // A user "mdb_<name>" with a Benutzer row and permission checks switched on; the given clubs
    // readable and writable (LESEN_UND_SCHREIBEN), or readable only, for the given object types
    // (competitions 1601, members 1602, clubs 1603).
    std::unique_ptr<DatabaseContext> userWithPermissions(const QString &name, const std::vector<qlonglong> &writable,
                                                         const std::vector<qlonglong> &readable = {},
                                                         const std::vector<int> &objektTypen = {1601, 1602, 1603});

    std::unique_ptr<DatabaseContext> context;
};

QPushButton *button(QWidget *parent, const QString &text);
void click(QWidget *parent, const QString &text);
