// Snaps the children of its node to a square grid on the ground (a designer lays out podiums or
// props roughly and snaps them): each child's local position goes to the nearest cell corner in
// x and z, at height 0.
#pragma once

#include "engine/core/Component.h"

namespace ZR::Game::Objects {

class GridPositionHelper final : public Engine::Component {
 public:
  float m_CellSize = 5.0f;

  // Snaps every child now; a cell size that is not above 0 leaves them where they are.
  void UpdateCells();
};

}  // namespace ZR::Game::Objects
