// A foot of a skin: the running road makes it jump onto the next stone's foot point; it
// remembers where it is heading and can hold its physics body kinematic.
#pragma once

#include <cstdint>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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

    friend void DescribeRecord(Engine::RecordSchema<MoveAnimationData>& r) {
      r.Field("Power", &MoveAnimationData::Power);
      r.Field("Basic", &MoveAnimationData::Basic);
    }
  };

  void SetBody(Engine::Rigidbody* i_Body) { m_Body = i_Body; }
  Engine::Rigidbody* Body() const { return m_Body.Get(); }
  void SetMoveAnimationData(const MoveAnimationData& i_Data) { m_MoveAnimationData = i_Data; }
  const MoveAnimationData& GetMoveAnimationData() const { return m_MoveAnimationData; }
  Engine::Vector3 TargetPosition() const { return m_TargetPosition; }

  // Stops the running jump, remembers the target and jumps the foot's node there (one jump).
  void AnimateToTargetPosition(Engine::Vector3 i_Position);
  void SetIsKinematic(bool i_IsKinematic);

 protected:
  void OnDisable() override { m_MoveTween.Kill(); }

 private:
  Engine::Ref<Engine::Rigidbody> m_Body;
  MoveAnimationData m_MoveAnimationData;
  Engine::Vector3 m_TargetPosition;
  Engine::Tweening::Tween m_MoveTween;
};

}  // namespace ZR::Game::Characters
