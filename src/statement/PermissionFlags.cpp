/*
 * Combines and creates the flag lists the checker returns, one flag per object.
 */
#include "PermissionChecker.h"

// An empty list counts as all true.
bool allTrue(std::vector<bool> flags)
{
    for (bool flag : flags) {
        if (!flag)
            return false;
    }
    return true;
}

void andElementwise(std::vector<bool> &a, std::vector<bool> b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = a[i] && b[i];
}

// A negative n yields an empty list, as zero does.
std::vector<bool> trueVector(int n)
{
    return std::vector<bool>(n > 0 ? std::size_t(n) : 0, true);
}

std::vector<bool> falseVector(int n)
{
    return std::vector<bool>(n > 0 ? std::size_t(n) : 0, false);
}
