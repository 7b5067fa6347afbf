// The handler the C++ runtime calls when an exception leaves the process entry uncaught (which
// the entry never lets a run-ending failure do) or a destructor throws during unwinding.
//
// The statically linked runtime's own handler prints the exception's type by name, and to spell
// it, it brings along the whole C++ name demangler and the formatted printing beneath it: about a
// sixth of the executable, for a message that a window program would write nowhere. Defining the
// handler here keeps the runtime's copy, and all it needs, out of the link.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
