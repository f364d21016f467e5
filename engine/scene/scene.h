#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine::scene {

class Object;

// One loaded scene: a name and the objects it owns (all of them, not just roots).
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  private:
    friend class World;
    std::string name_;
    std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace engine::scene
