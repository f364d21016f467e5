/*
 * Keeps two tables keyed by name, one of builders and one of reasons why a template cannot be
 * built. Each kind of registration erases the name from the other table, so a name is in at most
 * one. Instantiate consults only the builders, while Problem looks at the reasons first.
 */
#include "engine/scene/templates.h"

#include "engine/scene/world.h"

namespace engine::scene {

// The table is made on first use, so it exists even when Register is called during static
// initialisation.
std::map<std::string, Templates::Builder, std::less<>>& Templates::Table() {
    static std::map<std::string, Builder, std::less<>> table;
    return table;
}

std::map<std::string, std::string, std::less<>>& Templates::Broken() {
    static std::map<std::string, std::string, std::less<>> broken;
    return broken;
}

void Templates::Register(std::string name, Builder builder) {
    if (auto it = Broken().find(name); it != Broken().end()) Broken().erase(it);
    Table()[std::move(name)] = std::move(builder);
}

void Templates::RegisterBroken(std::string name, std::string reason) {
    Table().erase(name);
    Broken()[std::move(name)] = std::move(reason);
}

std::string Templates::Problem(std::string_view name) {
    if (auto it = Broken().find(name); it != Broken().end()) return it->second;
    return Has(name) ? std::string() : "no template named " + std::string(name);
}

bool Templates::Has(std::string_view name) {
    return Table().find(name) != Table().end();
}

Object* Templates::Instantiate(std::string_view name) {
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    World::BuildScope scope(World::Get());
    // The builder finishes before the scope closes. If this is the outermost scope, the new
    // behaviours wake before the caller receives the root; inside another build they wait for that
    // one to end.
    return it->second();
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Table()) names.push_back(name);
    return names;
}

void Templates::Clear() {
    Table().clear();
    Broken().clear();
}

}  // namespace engine::scene
