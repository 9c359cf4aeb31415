// A foot of a skin: the running road makes it jump onto the next stone's foot point; it
// remembers where it is heading and can hold its physics body kinematic. In a race (and outside
// the mini-games) the body turns kinematic shortly after the foot appears, so only the jumps
// move it.
#pragma once

#include <cstdint>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/core/TweenBaseData.h"

namespace ZR::Game::Characters {

// The foot that takes the next step.
enum class eFootType : int32_t { Left = 0, Right = 1 };

class CharacterFoot final : public Engine::Component {
 public:
  // The jump onto a stone: its arc height and its time, ease and delay.
  struct MoveAnimationData {
    float Power = 0.3f;
    Data::TweenBaseData Basic{0.25f, Engine::Tweening::Ease::OutQuad, 0.0f};

    friend void DescribeRecord(Engine::RecordSchema<MoveAnimationData>& r);
  };

  void SetBody(Engine::Rigidbody* i_Body) { m_Body = i_Body; }
  Engine::Rigidbody* Body() const { return m_Body.Get(); }
  void SetMoveAnimationData(const MoveAnimationData& i_Data) { m_MoveAnimationData = i_Data; }
  const MoveAnimationData& GetMoveAnimationData() const { return m_MoveAnimationData; }
  Engine::Vector3 TargetPosition() const { return m_TargetPosition; }

  // Stops the running jump, remembers the target and jumps the foot's node there (one jump).
  void AnimateToTargetPosition(Engine::Vector3 i_Position);
  void SetIsKinematic(bool i_IsKinematic);

  // How long a freshly enabled foot's body keeps its physics before it turns kinematic.
  static constexpr float k_DelayToKinematic = 0.35f;

 protected:
  // The foot heads for where it stands; the body turns kinematic in a race or outside a
  // mini-game, and is left as it is in the other mini-games.
  void OnEnable() override;
  void OnDisable() override { m_MoveTween.Kill(); }

 private:
  Engine::Routine setKinematicRoutine();

  Engine::Ref<Engine::Rigidbody> m_Body;
  MoveAnimationData m_MoveAnimationData;
  Engine::Vector3 m_TargetPosition;
  Engine::Tweening::Tween m_MoveTween;
};

}  // namespace ZR::Game::Characters
