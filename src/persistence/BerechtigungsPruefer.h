#pragma once

// Decides per competition, member or club whether the logged-in user may read or write it, from
// the user's per-club permission rows and the club hierarchy (dachverband). One flag per object,
// in list order; all true when checks do not apply.

#include "Owned.h"
#include "PermissionChecker.h"

#include <QVariant>
#include <map>
#include <vector>

class CodeValue;
class DatabaseContext;
class Mitglied;
class Verein;
class VereinsDatenBerechtigung;
class Wettbewerb;

class BerechtigungsPruefer : public PermissionChecker
{
public:
    // Loads the permission rows of the context's Benutzer; throws PersistenceException.
    explicit BerechtigungsPruefer(DatabaseContext *context);
    ~BerechtigungsPruefer() override;
    BerechtigungsPruefer(const BerechtigungsPruefer &) = delete;
    BerechtigungsPruefer &operator=(const BerechtigungsPruefer &) = delete;

    std::vector<bool> checkReadPermissions(std::vector<Wettbewerb *> objects) override;
    std::vector<bool> checkWritePermissions(std::vector<Wettbewerb *> objects) override;
    std::vector<bool> checkReadPermissions(std::vector<Mitglied *> objects) override;
    std::vector<bool> checkWritePermissions(std::vector<Mitglied *> objects) override;
    std::vector<bool> checkReadPermissions(std::vector<Verein *> objects) override;
    std::vector<bool> checkWritePermissions(std::vector<Verein *> objects) override;

private:
    struct Codes;
    template <class E>
    std::vector<bool> check(std::vector<E *> &objects, bool write);
    std::vector<bool> checkPermissions(std::vector<Wettbewerb *> objects, CodeValue *art);
    std::vector<bool> checkPermissions(std::vector<Mitglied *> objects, CodeValue *art);
    std::vector<bool> checkPermissions(std::vector<Verein *> objects, CodeValue *art);
    QVariant getDachverbandId(qlonglong vereinId, std::map<qlonglong, Verein *> &cache);
    bool walk(qlonglong vereinId, int height, const Codes &codes, qlonglong objektTyp, Mitglied *mitglied,
              std::map<qlonglong, Verein *> &cache);
    bool rowMatches(VereinsDatenBerechtigung *row, int height, const Codes &codes, qlonglong objektTyp,
                    Mitglied *mitglied);

    DatabaseContext *context;
    controllers::Owned<VereinsDatenBerechtigung> permissions;
    std::multimap<qlonglong, VereinsDatenBerechtigung *> permissionsByVerein;
};
