// Templates by name, so configuration files can refer to them: the scene-building code registers
// each template the configuration names (skins, the frame counter, overlays).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Prefab.h"

namespace ZandrelSDKSlim {

class PrefabLibrary {
 public:
  static void Register(std::string name, Engine::Prefab prefab);
  // The template of that name, or null.
  static const Engine::Prefab* Find(std::string_view name);
  static void Clear();
};

}  // namespace ZandrelSDKSlim
