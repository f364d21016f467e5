#include "engine/scene/templates.h"

#include "engine/scene/world.h"

namespace engine::scene {

std::map<std::string, Templates::Builder, std::less<>>& Templates::Table() {
    static std::map<std::string, Builder, std::less<>> table;
    return table;
}

void Templates::Register(std::string name, Builder builder) { Table()[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Table().find(name) != Table().end(); }

Object* Templates::Instantiate(std::string_view name) {
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    World::BuildScope scope(World::Get());
    return it->second();
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Table()) names.push_back(name);
    return names;
}

void Templates::Clear() { Table().clear(); }

}  // namespace engine::scene
