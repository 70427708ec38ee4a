#pragma once

// The program's start: with arguments the command-line mode, else the application with its
// translations, the main window and its event loop. Returns the process exit code.
int starteMirol(int argc, char **argv);
