// One stepping stone of a running track: its body, which grows in when it is stepped on, the
// gesture sign it asks the player for (player tracks only), its foot points and, on the last stone,
// the finish look and the victory effect.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterFoot.h"
#include "game/core/TweenBaseData.h"
#include "game/core/eCharacterType.h"
#include "game/gestures/GestureType.h"

namespace ZR::Game::MiniGames {

class Step final : public Engine::Component {
 public:
  using eType = Data::GestureType::eType;
  using eFootType = Characters::eFootType;

  // The stone's body.
  struct GroundData {
    Engine::Ref<Engine::GameObject> Root;
    Engine::Ref<Engine::Renderer> Renderer;        // the ordinary look
    Engine::Ref<Engine::Renderer> RendererFinish;  // the finish look
    Data::TweenBaseData ShowAnimation;
  };

  // The stone's gesture sign.
  struct GestureData {
    Engine::Ref<Engine::GameObject> Root;  // shown on player tracks only
    Engine::Ref<Engine::Transform> ShowHideRoot;
    Data::TweenBaseData ShowAnimation;
    Data::TweenBaseData HideAnimation;
    Engine::Ref<Engine::GameObject> ActivateEffect;
    Engine::Ref<Engine::Renderer> Renderer;  // the sign's picture
    Engine::Ref<Engine::GameObject> TutorialMask;
    eType GestureType = eType::None;
  };

  // The editor-set timings of the template (copied into the ground and sign data).
  struct AnimationData {
    Data::TweenBaseData GroundShow{0.25f, Engine::Tweening::Ease::OutBack, 0.0f};
    Data::TweenBaseData SignShow{0.2f, Engine::Tweening::Ease::OutBack, 0.0f};
    Data::TweenBaseData SignHide{0.15f, Engine::Tweening::Ease::InBack, 0.0f};

    friend void DescribeRecord(Engine::RecordSchema<AnimationData>& r);
  };

  // The gesture given to the previous stone of a player track; None before the first. It is
  // never reset, so that the first stone of a race differs from the last of the previous one.
  static inline eType k_LastPlayerGesture = eType::None;

  // The owner's type and whether this is the last stone: the look, the ground material, the sign
  // and (for the player) the gesture asked for.
  void Init(Characters::eCharacterType i_Type, bool i_IsFinish);
  // The sign scales in (when it is shown at all).
  void ShowGesture();
  // The stone is stepped on: the sign goes, the effect starts and the body grows in.
  void Activate();
  // Where that foot lands: its node, or the stone itself without one.
  Engine::Vector3 GetFootPosition(eFootType i_Foot) const;
  Engine::Quaternion GetFootRotation(eFootType i_Foot) const;
  void ShowTutorialMask();
  // Hides the tutorial's highlight after i_Delay seconds (at once when not above 0).
  void HideTutorialMask(float i_Delay);
  void PlayVictoryParticles();

  eType GestureType() const { return m_GestureData.GestureType; }
  bool IsFinish() const { return m_IsFinish; }
  int VictoryParticlesPlayCount() const { return m_VictoryParticlesPlayCount; }

  // --- wiring by the template builder -------------------------------------------------------
  void SetGroundData(const GroundData& i_Data) { m_GroundData = i_Data; }
  void SetGestureData(const GestureData& i_Data) { m_GestureData = i_Data; }
  const GroundData& GetGroundData() const { return m_GroundData; }
  const GestureData& GetGestureData() const { return m_GestureData; }
  void SetFeet(Engine::Transform* i_Left, Engine::Transform* i_Right) {
    m_LeftFoot = i_Left;
    m_RightFoot = i_Right;
  }
  void SetVictoryParticles(Engine::GameObject* i_Particles) { m_VictoryParticles = i_Particles; }

 protected:
  // The body and the sign start invisible.
  void Start() override;

 private:
  Engine::Routine hideTutorialMaskRoutine(float i_Delay);

  GroundData m_GroundData;
  GestureData m_GestureData;
  Engine::Ref<Engine::Transform> m_LeftFoot;
  Engine::Ref<Engine::Transform> m_RightFoot;
  Engine::Ref<Engine::GameObject> m_VictoryParticles;
  int m_VictoryParticlesPlayCount = 0;
  bool m_IsFinish = false;
};

}  // namespace ZR::Game::MiniGames
