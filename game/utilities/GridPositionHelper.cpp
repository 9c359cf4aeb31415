// Snapping children to the ground grid.
#include "game/utilities/GridPositionHelper.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace ZR::Game::Objects {

void GridPositionHelper::UpdateCells() {
  // A cell of size 0 would divide by zero and send every child to NaN.
  if (!(m_CellSize > 0.0f)) return;
  Engine::Transform& self = transform();
  for (size_t i = 0; i < self.childCount(); ++i) {
    Engine::Transform* child = self.GetChild(i);
    const Engine::Vector3 p = child->localPosition();
    child->SetLocalPosition({Engine::Mathf::Round(p.x / m_CellSize) * m_CellSize, 0.0f,
                             Engine::Mathf::Round(p.z / m_CellSize) * m_CellSize});
  }
}

}  // namespace ZR::Game::Objects
