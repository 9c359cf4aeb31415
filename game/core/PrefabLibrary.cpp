// The registry of named templates, cleared with the other statics between tests.
#include "game/core/PrefabLibrary.h"

#include <map>

#include "game/core/SingletonRegistry.h"

namespace ZandrelSDKSlim {
namespace {

std::map<std::string, Engine::Prefab, std::less<>>& Prefabs() {
  static std::map<std::string, Engine::Prefab, std::less<>> prefabs;
  return prefabs;
}

}  // namespace

void PrefabLibrary::Register(std::string name, Engine::Prefab prefab) {
  SingletonRegistry::Track(&PrefabLibrary::Clear);
  Prefabs()[std::move(name)] = std::move(prefab);
}

const Engine::Prefab* PrefabLibrary::Find(std::string_view name) {
  const auto it = Prefabs().find(name);
  return it == Prefabs().end() ? nullptr : &it->second;
}

void PrefabLibrary::Clear() { Prefabs().clear(); }

}  // namespace ZandrelSDKSlim
