// The texture scroll over a mesh's own coordinates.
#include "game/utilities/UVPanner.h"

#include "engine/core/Time.h"

namespace ZR::Game::Objects {

void UVPanner::Start() {
  if (!MeshFilter) MeshFilter = GetComponent<Engine::MeshFilter>();
  Engine::MeshFilter* filter = MeshFilter.Get();
  if (filter == nullptr) return;
  m_Mesh = filter->mesh();
  m_UVs = m_Mesh->uv();
  // Scaled in the kept copy, so Update pans on from scaled values and never scales again.
  for (Engine::Vector2& uv : m_UVs) uv = {uv.x * UVScale.x, uv.y * UVScale.y};
  m_Mesh->SetUv(m_UVs);
}

void UVPanner::Update() {
  // Nothing to move when Start found no mesh filter or the mesh has no texture coordinates.
  if (!m_Mesh || m_UVs.empty()) return;
  const Engine::Vector2 step = UVPanDirection * (AnimationSpeed * Engine::Time::deltaTime());
  // m_UVs holds the running coordinates: each frame adds one step to them.
  for (Engine::Vector2& uv : m_UVs) uv += step;
  m_Mesh->SetUv(m_UVs);
}

}  // namespace ZR::Game::Objects
