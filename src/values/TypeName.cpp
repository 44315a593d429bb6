/*
 * Turns a runtime type name into readable form with the C++ ABI's demangler.
 */
#include "values/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace mirt::values {

std::string typeName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           std::free);
    if (status == -1) throw std::bad_alloc();
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace mirt::values
