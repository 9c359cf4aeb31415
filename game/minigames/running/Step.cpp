// The stone's set-up for its owner, its sign and body animations and its foot points.
#include "game/minigames/running/Step.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConfigDev.h"

namespace ZR::Game::MiniGames {

namespace {

// Tweens still running on the transform are killed first. Otherwise a sign hidden while it is
// still growing would have two tweens driving its scale.
void Play(Engine::Transform& i_Transform, float i_Scale, const Data::TweenBaseData& i_Animation) {
  Engine::Tweening::Kill(i_Transform);
  Engine::Tweening::ScaleTo(i_Transform, i_Scale, i_Animation.Time)
      .SetEase(i_Animation.Ease)
      .SetDelay(i_Animation.Delay);
}

// The picture of a gesture type. The catalogue carries no pictures yet, so the texture is named
// after the type and the front end resolves the name.
std::shared_ptr<const Engine::Texture> GestureTexture(Data::GestureType::eType i_Type) {
  return std::make_shared<Engine::Texture>(std::string(Data::GestureType::Name(i_Type)), 0, 0);
}

}  // namespace

// Everything after the ground set-up is for the player's stones alone. An opponent's stone returns
// early, so it draws no gesture and leaves k_LastPlayerGesture untouched.
void Step::Init(Characters::eCharacterType i_Type, bool i_IsFinish) {
  m_IsFinish = i_IsFinish;
  if (m_GroundData.Renderer) m_GroundData.Renderer->SetEnabled(!i_IsFinish);
  if (m_GroundData.RendererFinish) m_GroundData.RendererFinish->SetEnabled(i_IsFinish);
  if (m_GroundData.Renderer) {
    if (const Data::GameConfigDev* dev = Data::GameConfigDev::Instance()) {
      // Only the ordinary ground takes the owner's material; the finish renderer keeps its own.
      m_GroundData.Renderer->SetSharedMaterial(dev->MaterialData.GetGround(i_Type));
    }
  }
  const bool isPlayer = i_Type == Characters::eCharacterType::Player;
  if (m_GestureData.Root) m_GestureData.Root->SetActive(isPlayer);
  if (!isPlayer) return;

  Data::GameConfig* config = Data::GameConfig::Instance();
  if (config == nullptr) return;
  // The previous gesture goes into the draw and the result is written back at the end, so the next
  // draw is told about this one.
  m_GestureData.GestureType = config->Levels.GetRandomGesture(k_LastPlayerGesture);
  if (m_GestureData.Renderer) {
    // The picture goes on material() and not on the shared material, because the gesture is drawn
    // for each stone separately.
    m_GestureData.Renderer->material()->SetMainTexture(GestureTexture(m_GestureData.GestureType));
  }
  k_LastPlayerGesture = m_GestureData.GestureType;
}

// Sign and ground both start at scale zero: ShowGesture grows the sign, and the ground appears
// only when Activate runs.
void Step::Start() {
  if (m_GroundData.Root) m_GroundData.Root->transform().SetLocalScale(Engine::Vector3::zero());
  if (m_GestureData.ShowHideRoot)
    m_GestureData.ShowHideRoot->SetLocalScale(Engine::Vector3::zero());
}

void Step::ShowGesture() {
  Engine::Transform* sign = m_GestureData.ShowHideRoot.Get();
  // Road calls this for its current stone whoever the runner is; a sign that is not active in the
  // scene is skipped here.
  if (sign != nullptr && sign->gameObject().activeInHierarchy()) {
    Play(*sign, 1.0f, m_GestureData.ShowAnimation);
  }
}

// Runs twice on the finish stone, once for the last stride and once for the closing one. The
// second run aims at the same scales, 0 for the sign and 1 for the ground, and the effect is
// already switched on.
void Step::Activate() {
  Engine::Transform* sign = m_GestureData.ShowHideRoot.Get();
  if (sign != nullptr && sign->gameObject().activeInHierarchy()) {
    Play(*sign, 0.0f, m_GestureData.HideAnimation);
  }
  if (m_GestureData.ActivateEffect) m_GestureData.ActivateEffect->SetActive(true);
  Engine::GameObject* body = m_GroundData.Root.Get();
  if (body != nullptr && body->activeInHierarchy()) {
    Play(body->transform(), 1.0f, m_GroundData.ShowAnimation);
  }
}

// A world position. Without a foot point the stone's own position is used, so the stride still has
// a place to land.
Engine::Vector3 Step::GetFootPosition(eFootType i_Foot) const {
  const Engine::Transform* node = i_Foot == eFootType::Left ? m_LeftFoot.Get() : m_RightFoot.Get();
  return node != nullptr ? node->position() : transform().position();
}

Engine::Quaternion Step::GetFootRotation(eFootType i_Foot) const {
  const Engine::Transform* node = i_Foot == eFootType::Left ? m_LeftFoot.Get() : m_RightFoot.Get();
  return node != nullptr ? node->rotation() : transform().rotation();
}

void Step::ShowTutorialMask() {
  if (m_GestureData.TutorialMask) m_GestureData.TutorialMask->SetActive(true);
}

void Step::HideTutorialMask(float i_Delay) {
  // The hiding needs a coroutine on this object, so an inactive stone is left as it is.
  if (!gameObject().activeInHierarchy()) return;
  StartCoroutine(hideTutorialMaskRoutine(i_Delay));
}

Engine::Routine Step::hideTutorialMaskRoutine(float i_Delay) {
  // A zero or negative delay skips the wait.
  if (i_Delay > 0.0f) co_await Engine::Seconds(i_Delay);
  if (m_GestureData.TutorialMask) m_GestureData.TutorialMask->SetActive(false);
}

void Step::PlayVictoryParticles() {
  // Counted before the null check, so the count covers calls on stones that have no particles too.
  m_VictoryParticlesPlayCount += 1;
  Engine::GameObject* particles = m_VictoryParticles.Get();
  if (particles == nullptr) return;
  // Switched off and on again, so an effect already showing starts over.
  particles->SetActive(false);
  particles->SetActive(true);
}

void DescribeRecord(Engine::RecordSchema<Step::AnimationData>& r) {
  using AnimationData = Step::AnimationData;
  r.Field("GroundShow", &AnimationData::GroundShow);
  r.Field("SignShow", &AnimationData::SignShow);
  r.Field("SignHide", &AnimationData::SignHide);
}

}  // namespace ZR::Game::MiniGames
