// libFuzzer target: arbitrary bytes as a CSV file to import, on the test server (make fuzz starts
// one and names it in MIROL_TEST_DB_DIR).
#include "ImportFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return runImportInput(data, size);
}
