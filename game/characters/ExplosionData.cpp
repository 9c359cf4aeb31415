// An explosion's push on a set of bodies.
#include "game/characters/ExplosionData.h"

#include "engine/core/GameObject.h"

namespace ZR::Game::Data {

// Turns a set of bodies into free ones and pushes them from a point. Each body is first moved
// under the level root, if there is one, and switched on, then made dynamic, then pushed. The
// overload for references only converts its list and hands it to the span overload.
void ExplosionData::Free(Engine::Transform& i_Node) {
  if (Engine::Transform* root = LevelRoot(); root != nullptr && i_Node.parent() != root) {
    i_Node.SetParent(root, true);
  }
  i_Node.gameObject().SetActive(true);
}

void ExplosionData::Explosion(std::span<Engine::Rigidbody* const> i_Bodies,
                              Engine::Vector3 i_Position) const {
  for (Engine::Rigidbody* body : i_Bodies) {
    if (body == nullptr) continue;
    Free(body->transform());
    // Has to come before the push, since forces do not move a kinematic body.
    body->SetIsKinematic(false);
    body->AddExplosionForce(m_Force.Value(), i_Position, m_Radius, m_UpModiefer,
                            Engine::ForceMode::Impulse);
  }
}

void ExplosionData::Explosion(const std::vector<Engine::Ref<Engine::Rigidbody>>& i_Bodies,
                              Engine::Vector3 i_Position) const {
  std::vector<Engine::Rigidbody*> bodies;
  bodies.reserve(i_Bodies.size());
  // References that are gone become null entries, which the span overload skips.
  for (const Engine::Ref<Engine::Rigidbody>& body : i_Bodies) bodies.push_back(body.Get());
  Explosion(std::span<Engine::Rigidbody* const>(bodies), i_Position);
}

void DescribeRecord(Engine::RecordSchema<ExplosionData>& r) {
  r.Field("m_Force", &ExplosionData::m_Force);
  r.Field("m_Radius", &ExplosionData::m_Radius);
  r.Field("m_UpModiefer", &ExplosionData::m_UpModiefer);
}

}  // namespace ZR::Game::Data
