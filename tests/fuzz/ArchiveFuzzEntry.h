#pragma once

#include <cstddef>
#include <cstdint>

// One input of the archive fuzzer: the bytes become x.zip, which is unpacked into a fresh
// directory beside it. Aborts when anything lands outside that directory, a descriptor stays open,
// or anything but the program's own Exception leaves the unpacking.
int runArchiveInput(const uint8_t *data, size_t size);
