// A template of an object tree: a name and a function that fills the new root with components and
// children. Instantiating one runs the same creation path as the scene.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Engine {

class GameObject;

struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;

  Prefab() = default;
  Prefab(std::string name_, std::function<void(GameObject&)> build_)
      : name(std::move(name_)), build(std::move(build_)) {}
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace Engine
