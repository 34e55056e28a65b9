// A shared library opened while the program runs rather than by the dynamic
// loader at start-up: a program that links a large library only to use it
// late pays for mapping and relocating it, and everything it pulls in,
// before main, and cannot start at all on a machine without it.
#pragma once

#include <string>

namespace platform {

struct SharedLibrary {
  void* Handle = nullptr;  // null when it could not be opened
  std::string Error;       // the loader's text, when it could not
};

// Opens the library by its run-time name ("libfoo.so.1"), binding its
// symbols at once. It is never closed: the libraries opened this way start
// threads and register handlers that would outlive an unloading.
SharedLibrary OpenSharedLibrary(const char* soname);

// The address of the symbol, or null with the loader's text in `error`.
void* SharedSymbol(const SharedLibrary& library, const char* name, std::string& error);

// Fills `function` with the library's function of that name; false, with
// the text in `error`, when the library lacks it.
template <typename Function>
bool Bind(const SharedLibrary& library, const char* name, Function*& function, std::string& error) {
  function = reinterpret_cast<Function*>(SharedSymbol(library, name, error));
  return function != nullptr;
}

}  // namespace platform
