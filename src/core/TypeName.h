#pragma once
// Printable class name of a type (the bare name for game classes in the global namespace).
#include <string>
#include <typeinfo>

std::string DemangleTypeName(const char* mangled);

template <typename T>
std::string TypeNameOf() {
    return DemangleTypeName(typeid(T).name());
}
