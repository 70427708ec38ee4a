#pragma once

#include <dirent.h>

// The number of descriptors the process holds now (its listing's own included): equal before and
// after an operation when the operation released everything it opened.
inline int openDescriptors()
{
    int n = 0;
    if (DIR *d = opendir("/proc/self/fd")) {
        while (readdir(d))
            ++n;
        closedir(d);
    }
    return n;
}
