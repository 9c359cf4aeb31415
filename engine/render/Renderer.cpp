// Shared and instanced materials.
#include "engine/render/Renderer.h"

namespace Engine {

// Manages material slots in two parallel vectors, the materials and their ownership flags, which
// must stay the same length. Setting shared materials clears the flags; material() and materials()
// go through Instance, which replaces a shared slot with a private copy and marks it owned.
std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return m_Materials.empty() ? nullptr : m_Materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (m_Materials.empty()) {
    m_Materials.push_back(std::move(material));
    m_Own.push_back(false);
    return;
  }
  m_Materials.front() = std::move(material);
  m_Own.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  m_Materials = std::move(materials);
  m_Own.assign(m_Materials.size(), false);
}

std::shared_ptr<Material> Renderer::Instance(size_t slot) {
  if (m_Own[slot] && m_Materials[slot]) return m_Materials[slot];
  const std::shared_ptr<Material>& shared = m_Materials[slot];
  // The copy is finished before the slot is overwritten, since shared refers to the slot itself.
  auto own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
  own->SetName(own->name() + " (Instance)");
  m_Materials[slot] = own;
  m_Own[slot] = true;
  return own;
}

std::shared_ptr<Material> Renderer::material() {
  if (m_Materials.empty()) {
    m_Materials.emplace_back();
    m_Own.push_back(false);
  }
  return Instance(0);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // SetSharedMaterial guarantees a first slot. A null material stays unowned, so material() later
  // fills it with a default one.
  m_Own.front() = m_Materials.front() != nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < m_Materials.size(); ++i) Instance(i);
  return m_Materials;
}

}  // namespace Engine
