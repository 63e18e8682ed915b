#include "host/engine/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace quartermile {
namespace {

void EraseAll(std::string& text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    std::string name = type.name();
#if __has_include(<cxxabi.h>)
    // The compilers of the Itanium ABI give a mangled name, which their runtime spells out.
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0) name = demangled.get();
#endif
    EraseAll(name, "quartermile::");
    EraseAll(name, "(anonymous namespace)::");
    return name;
}

}  // namespace quartermile
