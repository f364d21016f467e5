#pragma once
#include <string>
#include <typeinfo>

namespace game::frame {

// The class name without its namespaces ("game::ui::PopupWin" gives "PopupWin").
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace game::frame
