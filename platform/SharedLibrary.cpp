/*
 * Wraps dlopen and dlsym so that a failure comes back as the loader's own text.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace {

std::string LoaderError(const char* fallback) {
  const char* text = dlerror();
  return text != nullptr ? text : fallback;
}

}  // namespace

SharedLibrary OpenSharedLibrary(const char* soname) {
  SharedLibrary library;
  library.Handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (library.Handle == nullptr) library.Error = LoaderError(soname);
  return library;
}

void* SharedSymbol(const SharedLibrary& library, const char* name, std::string& error) {
  // Stops here because dlsym takes a null handle on Linux as a search of the whole program.
  if (library.Handle == nullptr) {
    error = library.Error;
    return nullptr;
  }
  // Clears any older message, so the text read below belongs to this lookup.
  dlerror();
  void* symbol = dlsym(library.Handle, name);
  if (symbol == nullptr) error = LoaderError(name);
  return symbol;
}

}  // namespace platform
