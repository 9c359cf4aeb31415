// The steady turn in its chosen pass.
#include "game/utilities/SimpleRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ZR::Game::Objects {

void SimpleRotator::rotate(float i_Seconds) {
  transform().Rotate(RotationVector * (Speed * i_Seconds));
}

// Each of the three passes compares UpdateType first, so no more than one of them turns the node.
void SimpleRotator::Update() {
  if (UpdateType == eUpdateType::Update) rotate(Engine::Time::deltaTime());
}

void SimpleRotator::FixedUpdate() {
  if (UpdateType == eUpdateType::FixedUpdate) rotate(Engine::Time::fixedDeltaTime());
}

void SimpleRotator::LateUpdate() {
  if (UpdateType == eUpdateType::LateUpdate) rotate(Engine::Time::deltaTime());
}

}  // namespace ZR::Game::Objects
