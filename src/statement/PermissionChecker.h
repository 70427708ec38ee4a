#pragma once

// What the controllers ask of the data-permission checker: one flag per object, in list order.
// The session's checker implements it; the controllers see only this.

#include <vector>

class Mitglied;
class Verein;
class Wettbewerb;

class PermissionChecker
{
public:
    virtual ~PermissionChecker() = default;

    virtual std::vector<bool> checkReadPermissions(std::vector<Wettbewerb *> objects) = 0;
    virtual std::vector<bool> checkWritePermissions(std::vector<Wettbewerb *> objects) = 0;
    virtual std::vector<bool> checkReadPermissions(std::vector<Mitglied *> objects) = 0;
    virtual std::vector<bool> checkWritePermissions(std::vector<Mitglied *> objects) = 0;
    virtual std::vector<bool> checkReadPermissions(std::vector<Verein *> objects) = 0;
    virtual std::vector<bool> checkWritePermissions(std::vector<Verein *> objects) = 0;
};

bool allTrue(std::vector<bool> flags);
// a[i] stays true only when b[i] is true too; b holds at least as many flags as a.
void andElementwise(std::vector<bool> &a, std::vector<bool> b);
std::vector<bool> trueVector(int n);
std::vector<bool> falseVector(int n);
