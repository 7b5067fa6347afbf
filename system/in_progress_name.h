#pragma once
// The name a file has while it is being written, before it takes its own name in one step. It is
// short, so that it fits wherever the file's own name fits: Windows makes no folder whose path
// leaves less than 12 characters for a name within MAX_PATH, and this name has 11. It is made from
// the file's own name, so that what a killed write left is found again by the next write to that
// file and by its deletion, and a file of the user's that merely looks alike is never taken for
// one: only the names made from this very file's name are ever touched.
#include <string>
#include <string_view>

// How many names a write in progress to one file may try.
constexpr int kInProgressNameTries = 1000;

// The `attempt`th (0 to 999) in-progress name of the file `name` (a name alone, in the ANSI code
// page): "~" and six hexadecimal digits made from the name, A-Z case and the trailing dots and
// blanks that Windows drops not counted, then "." and the attempt as three digits.
std::string InProgressName(std::string_view name, int attempt);

// The same beside the file that `path` names: in its folder, whichever separator ("\", "/", or
// a drive's ":") the path uses.
std::string InProgressPath(const std::string& path, int attempt);
