// A gun with its muzzle point: where and in which direction a shot leaves it. The pistol duel
// puts one in every duellist's hand; the balloon wars reuse it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace ZR::Game::Objects {

class Pistol final : public Engine::Component {
 public:
  // The muzzle's world pose; the pistol's own when no muzzle node is set.
  Engine::Vector3 BulletCreatePosition() const { return muzzle().position(); }
  Engine::Quaternion BulletCreateRotation() const { return muzzle().rotation(); }

  // --- wiring by the template builder -------------------------------------------------------
  void SetBulletCreatePosition(Engine::Transform* i_Muzzle) { m_BulletCreatePosition = i_Muzzle; }

 private:
  const Engine::Transform& muzzle() const {
    const Engine::Transform* node = m_BulletCreatePosition.Get();
    return node != nullptr ? *node : transform();
  }

  Engine::Ref<Engine::Transform> m_BulletCreatePosition;
};

}  // namespace ZR::Game::Objects
