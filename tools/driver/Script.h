// Plays the client by a script of one command a line. hosts/desktop/usage.txt lists the commands.
#pragma once

#include "desktop/Options.h"

/// Runs the script that the options name. False, after printing the line and the reason, when a command fails.
bool runScript(const Options& options);
