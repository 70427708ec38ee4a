// libFuzzer target: arbitrary bytes as an archive to import.
#include "ArchiveFuzzEntry.h"

#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The unpacking reports the file it found on standard output; the fuzzer speaks on stderr.
    std::freopen("/dev/null", "w", stdout);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return runArchiveInput(data, size);
}
