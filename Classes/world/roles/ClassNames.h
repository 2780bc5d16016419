// The names of the classes, which the character windows, the equipment tip and the rankings show.
#pragma once

#include <string>

/// In the player's language; empty for what is no class.
std::string classText(int roleClass);
