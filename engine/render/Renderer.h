// The base of everything drawn in the 3D scene: its materials and drawing order. sharedMaterial is
// the material as given (shared with every other user); material() gives this renderer a private
// copy the first time it is asked, so a change through it touches this renderer only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

class Renderer : public Component {
 public:
  // The first material slot (null when there is none).
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_Materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own copy of the first slot, made on first use (of a default material when
  // the slot is empty). After that, sharedMaterial() reads the copy too.
  std::shared_ptr<Material> material();
  // Uses the material as this renderer's own: no copy is made of it later.
  void SetMaterial(std::shared_ptr<Material> material);
  // Own copies of every slot.
  std::vector<std::shared_ptr<Material>> materials();

  int sortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }

 protected:
  Renderer() = default;

 private:
  std::shared_ptr<Material> Instance(size_t slot);

  std::vector<std::shared_ptr<Material>> m_Materials;
  std::vector<bool> m_Own;  // per slot: the material is this renderer's private copy
  int m_SortingOrder = 0;
};

}  // namespace Engine
