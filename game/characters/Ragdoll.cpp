// The release, the pushes and the shrink-away of loose body pieces.
#include "game/characters/Ragdoll.h"

#include <limits>
#include <memory>

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace ZR::Game::Characters {

// Releases loose body pieces into the physics world and clears them away when their time is up.
// The bodies are gathered here into a list that the pushes, the kinematic switch and the shrink
// all use, so this must run before a release. A release turns the removal off, and Update starts
// the shrink once a set time has run out.
void Ragdoll::FindAllBody() {
  m_Bodies.clear();
  for (const Engine::Ref<Engine::Transform>& piece : m_RagdollTransforms) {
    if (!piece) continue;
    for (Engine::Rigidbody* body :
         piece->gameObject().GetComponentsInChildren<Engine::Rigidbody>(true)) {
      m_Bodies.emplace_back(body);
    }
  }
}

void Ragdoll::AddObject(Engine::GameObject& i_Object) {
  const Engine::Vector3 at = i_Object.transform().position();
  Engine::Rigidbody* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies) {
    if (!body) continue;
    // Squared distances order the same way as real ones, so no root is needed.
    const float distance = (body->worldCenterOfMass() - at).sqrMagnitude();
    if (distance < best) {
      best = distance;
      nearest = body.Get();
    }
  }
  i_Object.transform().SetParent(nearest != nullptr ? &nearest->transform() : &transform(), true);
}

void Ragdoll::startRagdoll() {
  for (const Engine::Ref<Engine::Transform>& piece : m_RagdollTransforms) {
    if (piece) Data::ExplosionData::Free(*piece);
  }
  // Overwrites an earlier setting, so a removal time has to be set after the release.
  m_TimeToRemove = k_NeverRemove;
}

void Ragdoll::StartRagdoll(Engine::Vector3 i_Velocity) {
  startRagdoll();
  for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies) {
    if (!body) continue;
    body->SetIsKinematic(false);
    body->SetVelocity(i_Velocity);
  }
}

void Ragdoll::StartRagdoll(const Data::ExplosionData& i_Explosion, Engine::Vector3 i_Position) {
  startRagdoll();
  // The explosion also frees each body, so bodies below a piece move under the level root
  // themselves, unlike in the velocity release.
  i_Explosion.Explosion(m_Bodies, i_Position);
}

void Ragdoll::SetVelocity(Engine::Vector3 i_Velocity) {
  for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies) {
    if (body) body->SetVelocity(i_Velocity);
  }
}

void Ragdoll::SetKinematic(float i_Delay) {
  if (!gameObject().activeInHierarchy()) return;
  StartCoroutine(setKinematicRoutine(i_Delay));
}

Engine::Routine Ragdoll::setKinematicRoutine(float i_Delay) {
  if (i_Delay > 0.0f) co_await Engine::Seconds(i_Delay);
  for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies) {
    if (body) body->SetIsKinematic(true);
  }
}

void Ragdoll::Update() {
  m_TimeToRemove -= Engine::Time::deltaTime();
  // Exactly 0 still waits: from 1.0 with frames of 0.5 seconds, the third update gives -0.5 and
  // starts the shrink.
  if (m_TimeToRemove >= 0.0f) return;
  // Set well above k_ShrinkTime, so the next frames do not restart the shrink while it runs.
  m_TimeToRemove = 99.0f;
  shrinkAway();
}

void Ragdoll::shrinkAway() {
  for (Engine::Tweening::Tween& tween : m_ShrinkTweens) tween.Kill();
  m_ShrinkTweens.clear();
  // The pieces go when the last body's shrink is over; without bodies they go at once.
  auto left = std::make_shared<int>(0);
  for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies) {
    if (!body) continue;
    // The count is shared by the callbacks, which run after this function has returned. With three
    // bodies it goes from 3 to 0, and the third completion switches everything off.
    ++*left;
    Engine::Tweening::Tween tween =
        Engine::Tweening::ScaleTo(body->transform(), Engine::Vector3::zero(), k_ShrinkTime);
    tween.SetEase(Engine::Tweening::Ease::Linear);
    tween.OnComplete([this, left] {
      if (--*left == 0) switchOff();
    });
    m_ShrinkTweens.push_back(tween);
  }
  if (*left == 0) switchOff();
}

void Ragdoll::switchOff() {
  for (const Engine::Ref<Engine::Transform>& piece : m_RagdollTransforms) {
    if (piece) piece->gameObject().SetActive(false);
  }
  // Bodies may no longer sit below their pieces after an explosion, so they are switched off on
  // their own.
  for (const Engine::Ref<Engine::Rigidbody>& body : m_Bodies) {
    if (body) body->gameObject().SetActive(false);
  }
  gameObject().SetActive(false);
}

void Ragdoll::OnDisable() {
  // The callbacks hold a bare this, so the tweens are stopped with the component.
  for (Engine::Tweening::Tween& tween : m_ShrinkTweens) tween.Kill();
  m_ShrinkTweens.clear();
}

}  // namespace ZR::Game::Characters
