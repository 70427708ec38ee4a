#pragma once

#include "Exception.h"

#include <optional>

class Benutzer;

// The user test of every login, GUI and command line alike: a Benutzer row must exist and allow
// the GUI ("guiBenutzer" true). The refusal's title and text, or nothing when the user passes.
std::optional<Exception> guiAnmeldungVerweigert(Benutzer *benutzer);
