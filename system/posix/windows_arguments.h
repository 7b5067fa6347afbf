#pragma once
// A Windows command line cut into arguments the way Windows programs' start-up code cuts it, so a
// program started here gets the arguments it would get on Windows.
#include <string>
#include <vector>

// Blanks separate arguments; double quotes group blanks into one argument. Backslashes are
// literal except in front of a quote: 2n backslashes and a quote give n backslashes and open or
// close a quoted part, 2n+1 backslashes and a quote give n backslashes and a literal quote. Inside
// a quoted part, two quotes in a row give one literal quote.
std::vector<std::string> SplitWindowsArguments(const std::string& commandLine);
