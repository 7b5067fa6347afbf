#pragma once
// Command lines as Windows programs read them.
#include <string>

// One argument as the C runtime's command-line parser takes it back: quoted when it is empty or
// holds blanks or quotes, with the backslashes before a quote doubled and the quote escaped.
std::string QuotedArgument(const std::string& argument);
