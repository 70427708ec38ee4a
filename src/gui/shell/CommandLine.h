#pragma once

// The command-line import mode: "mirol import -u USER -p PASSWORD -h SERVER -f FILE". No
// application object, no window, no translation; it speaks through standard error and the event
// log of a context on the local server as "root" (password and address from the settings store).
// Result 0 after a successful import, -1 after any fault.

#include <QString>
#include <map>

class DatabaseContext;

namespace CommandLine {

using Parameters = std::map<QString, QString>;

int run(int argc, char **argv);
int runImport(DatabaseContext *logContext, int argc, char **argv);
// A parameter named without value maps to a null text. A word at a parameter's place that does
// not begin with "-" is refused (the mode then ends with -1).
Parameters parseParameters(DatabaseContext *logContext, int argc, char **argv);
// Returns only when the four parameters have values and nothing else is given.
void checkImportParameters(DatabaseContext *logContext, Parameters parameters);
DatabaseContext *openImportContext(Parameters parameters);

} // namespace CommandLine
