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
    // A template that exists but cannot be built (its resource is unreadable): Instantiate
    // gives null and Problem tells why. Registering it properly again clears the problem.
    static void RegisterBroken(std::string name, std::string reason);
    // Why `name` cannot be instantiated: its recorded problem, or that there is no such
    // template; empty when it can be.
    static std::string Problem(std::string_view name);
    static void Clear();

  private:
    static std::map<std::string, Builder, std::less<>>& Table();
    static std::map<std::string, std::string, std::less<>>& Broken();
};

}  // namespace engine::scene
