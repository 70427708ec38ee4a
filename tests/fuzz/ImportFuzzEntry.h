#pragma once

#include <cstddef>
#include <cstdint>

// One input of the import fuzzer: the bytes become x.csv and go through the CSV import as root on
// the test server (MIROL_TEST_DB_DIR), its meta lines read first as the main window reads them.
// Aborts when anything but the program's own three exception kinds leaves the import, when a
// failed import changed a table, or when a descriptor stays open. After an import that succeeded
// the tables and server accounts come back as they were. The first input silences the log
// settings; the process puts every table back as it found it when it ends normally.
int runImportInput(const uint8_t *data, size_t size);
