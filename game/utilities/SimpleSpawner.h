// Lays out a row of copies of a template under its node (a line of coins, a fence): Spawn clears
// the node, then places copy i at Delta x i.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

namespace ZR::Game::Objects {

class SimpleSpawner final : public Engine::Component {
 public:
  Engine::Prefab Prefab;
  int Count = 0;
  Engine::Vector3 Delta{1.0f, 0.0f, 0.0f};

  // The old children go at the end of the frame; the new ones are there at once.
  void Spawn();
};

}  // namespace ZR::Game::Objects
