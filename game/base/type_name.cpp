/*
 * Demangles a runtime type name and cuts it to the class name; if demangling fails, the raw name
 * is cut the same way.
 */
#include "game/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace game::frame {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Cut the namespaces, but not inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    // In "a::Box<b::Item>" only the first "::" is at depth 0, which gives "Box<b::Item>".
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace game::frame
