/*
 * Turns a mangled type name into readable text, keeping the mangled form when demangling fails.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

std::string DemangleTypeName(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    return name;
}
