// Lighter stand-ins for pieces of the statically linked C++ runtime that bring far more code
// along than their job needs. Linked into the Windows executable only, where the runtime is static:
// a routine defined here keeps the runtime's own copy, and everything it reaches, out of the link.
// Every name here is one the runtime itself defines in a single place, all of them together, so
// a mismatch shows as a duplicate definition when the executable is linked.
#include <cstdlib>
#include <exception>
#include <new>
#include <typeinfo>

// The handler called when an exception leaves the process entry (which the entry never lets a
// run-ending failure do) or a destructor throws while unwinding. The runtime's own prints the
// exception's type by name, and to spell it, brings along the whole C++ name demangler and the
// formatted printing beneath it, for a message that a window program writes nowhere.
namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx

namespace {

// A standard container's or string's complaint (an index past the end, a length beyond the
// largest), which only a fault in the program raises. The runtime's own throws std::out_of_range
// and its kin, whose message is kept in a reference-counted string of the old kind, and so brings
// along a second complete string class. Nothing here catches these by their type: the process
// entry catches std::exception and shows what() in an error box.
class LibraryFault : public std::exception {
 public:
  explicit LibraryFault(const char* what) : what_(what) {}
  const char* what() const noexcept override { return what_; }

 private:
  const char* what_;  // always a literal of the runtime's
};

}  // namespace

namespace std {

void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_exception() { throw bad_exception(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_logic_error(const char* what) { throw LibraryFault(what); }
void __throw_domain_error(const char* what) { throw LibraryFault(what); }
void __throw_invalid_argument(const char* what) { throw LibraryFault(what); }
void __throw_length_error(const char* what) { throw LibraryFault(what); }
void __throw_out_of_range(const char* what) { throw LibraryFault(what); }
// The format's numbers are left unfilled: the text names the routine that complained.
void __throw_out_of_range_fmt(const char* format, ...) { throw LibraryFault(format); }
void __throw_runtime_error(const char* what) { throw LibraryFault(what); }
void __throw_range_error(const char* what) { throw LibraryFault(what); }
void __throw_overflow_error(const char* what) { throw LibraryFault(what); }
void __throw_underflow_error(const char* what) { throw LibraryFault(what); }

}  // namespace std
