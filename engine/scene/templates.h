#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::scene {

class Object;

// Object templates stored by name, as an editor's resources would be. A builder creates the
// object tree in the active scene (inside a World::BuildScope) and returns its root.
class Templates {
public:
    using Builder = std::function<Object*()>;

    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    // Builds the template; null when no template has that name.
    static Object* Instantiate(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();

private:
    static std::map<std::string, Builder, std::less<>>& Table();
};

}  // namespace engine::scene
