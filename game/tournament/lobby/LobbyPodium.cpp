// The podium's skin set-up, its deferred actions and its fall.
#include "game/tournament/lobby/LobbyPodium.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfigDev.h"
#include "game/core/PrefabLibrary.h"

namespace ZR::Game::Objects {

namespace {

using eParameter = Data::GameConstants::eCharacterAnimatorParameters;

}  // namespace

// Builds the contestant's skin over several frames and holds back the actions that need it. Init
// starts setUpRoutine, which ends by raising m_WasInit; idle, dance, fall and victory requests go
// through whenReady, which runs them at once or parks them in a coroutine until isReady holds. Box
// colour, confetti and the drop itself do not wait for the skin. StartFall also launches the
// routine that finally deactivates the object, and OnDisable kills the tweens running on the
// podium and its root.
void LobbyPodium::SetData(const PodiumData& i_Data) {
  m_IdleIndexes = i_Data.IdleIndexes;
  m_DanceIndexes = i_Data.DanceIndexes;
  m_FallData = i_Data.FallData;
}

void LobbyPodium::Start() {
  if (!m_PodiumRoot) return;
  m_PodiumRoot->SetLocalScale(Engine::Vector3::zero());
  Engine::Tweening::ScaleTo(*m_PodiumRoot, 1.0f, k_ShowTime)
      .SetEase(Engine::Tweening::Ease::OutSine);
}

void LobbyPodium::OnDisable() {
  Engine::Tweening::Kill(transform());
  if (m_PodiumRoot) Engine::Tweening::Kill(*m_PodiumRoot);
}

void LobbyPodium::Init(Data::LobbyCharacterPtr i_LobbyCharacterData) {
  m_LobbyCharacterData = std::move(i_LobbyCharacterData);
  // Lowered before the routine starts, so actions requested during a new set-up wait for the new
  // skin instead of reaching the old one.
  m_WasInit = false;
  if (gameObject().activeInHierarchy()) StartCoroutine(setUpRoutine());
}

Engine::Routine LobbyPodium::setUpRoutine() {
  // Without a skin parent the skin stands on the podium's own node, whose other children (the
  // box, the confetti) are not skins.
  Engine::Transform* parent = m_SkinParent ? m_SkinParent.Get() : &transform();
  if (m_SkinParent) {
    for (size_t i = 0; i < parent->childCount(); ++i) {
      world().Destroy(&parent->GetChild(i)->gameObject());
    }
  }
  transform().SetLocalScale(Engine::Vector3::one());
  m_Skin = nullptr;

  const std::string name = m_LobbyCharacterData ? m_LobbyCharacterData->SkinName() : std::string();
  const Data::GameConfigDev* dev = Data::GameConfigDev::Instance();
  const Data::SkinTemplateData* entry = dev ? dev->Prefabs.Skins.GetSkin(name) : nullptr;
  const Engine::Prefab* prefab =
      entry ? ZandrelSDKSlim::PrefabLibrary::Find(entry->Prefab) : nullptr;
  if (prefab == nullptr) {
    Engine::Log::Warning("LobbyPodium: no skin template for \"" + name +
                         "\"; the podium stays empty");
    // Leaving here keeps m_WasInit false, so actions already waiting stay parked until a later
    // Init succeeds.
    co_return;
  }
  Engine::GameObject& created =
      world().Instantiate(*prefab, &parent->gameObject(), parent->position(), parent->rotation());
  created.SetName(name);
  m_Skin = created.GetComponent<Characters::SkinBase>();
  if (m_Skin) m_Skin->SetSkinName(name);

  co_await Engine::NextFrame();
  if (m_Skin) m_Skin->DisablePuppet(-1.0f);
  co_await Engine::NextFrame();
  // Raised only after the puppet has been disabled and one more frame has passed. Were it raised
  // earlier, a waiting fall could enable the puppet and have DisablePuppet undo it.
  m_WasInit = true;
}

bool LobbyPodium::isReady() const { return m_WasInit && m_Skin && m_LobbyCharacterData; }

void LobbyPodium::whenReady(std::function<void()> i_Action) {
  if (isReady()) {
    i_Action();
  } else if (gameObject().activeInHierarchy()) {
    StartCoroutine(waitUntilReady(std::move(i_Action)));
  }
}

// The action is taken by value so that it lives in the coroutine's frame for as long as the wait
// lasts.
Engine::Routine LobbyPodium::waitUntilReady(std::function<void()> i_Action) {
  co_await Engine::Until([this] { return isReady(); });
  i_Action();
}

void LobbyPodium::setTrigger(eParameter i_Trigger) {
  Engine::Animator* animator = m_Skin ? m_Skin->Animator() : nullptr;
  if (animator != nullptr) animator->SetTrigger(Data::GameConstants::Name(i_Trigger));
}

void LobbyPodium::play(eParameter i_Index, const std::vector<int>& i_Indexes,
                       eParameter i_Trigger) {
  Engine::Animator* animator = m_Skin ? m_Skin->Animator() : nullptr;
  if (animator == nullptr) return;
  // The index is set before the trigger so the animator already holds the variant when the trigger
  // fires. With three entries the draw is 0, 1 or 2 and selects the list's value at that place; an
  // empty list leaves the integer as it was and only fires the trigger.
  if (!i_Indexes.empty()) {
    const int pick =
        i_Indexes[static_cast<size_t>(Engine::Random::Below(static_cast<int>(i_Indexes.size())))];
    animator->SetInteger(Data::GameConstants::Name(i_Index), pick);
  }
  animator->SetTrigger(Data::GameConstants::Name(i_Trigger));
}

void LobbyPodium::StartIdle() {
  whenReady([this] { play(eParameter::LobbyIdleIndex, m_IdleIndexes, eParameter::LobbyIdle); });
}

void LobbyPodium::StartDance() {
  whenReady([this] {
    // Tested when the action runs, not when it was requested, so a contestant who goes out while
    // the skin settles does not dance.
    if (!m_LobbyCharacterData || !m_LobbyCharacterData->IsInGame) return;
    play(eParameter::LobbyDanceIndex, m_DanceIndexes, eParameter::LobbyDance);
  });
}

void LobbyPodium::StartQuafiled() {
  if (m_QualifiedConfetti) m_QualifiedConfetti->SetActive(true);
  if (m_PodiumBox) m_PodiumBox->SetQualified();
  StartDance();
}

void LobbyPodium::StartFall() {
  if (m_PodiumBox) m_PodiumBox->SetFall();
  // Recorded before the tween moves the podium, because isOutOfSight measures sinking from this
  // height.
  m_FallStartHeight = transform().position().y;
  // Position is added to the height, so a negative value drops the podium: from y = 0 with the
  // default -8 it ends at y = -8.
  const Engine::Vector3 down =
      transform().position() + Engine::Vector3{0.0f, m_FallData.Position, 0.0f};
  Engine::Tweening::Move(transform(), down, m_FallData.Time).SetEase(m_FallData.Ease);
  whenReady([this] {
    m_Skin->EnablePuppet(-1.0f);
    m_Skin->SetMuscleData(Data::GameConstants::eMusclePropType::PodiumFall);
    setTrigger(eParameter::LobbyFall);
  });
  if (gameObject().activeInHierarchy()) StartCoroutine(switchOffWhenOutOfSight());
}

Engine::Routine LobbyPodium::switchOffWhenOutOfSight() {
  co_await Engine::Seconds(m_FallData.Time);
  // The body may still be in view when the podium's own drop has ended, so the time alone is not
  // enough to switch off.
  co_await Engine::Until([this] { return isOutOfSight(); });
  gameObject().SetActive(false);
}

bool LobbyPodium::isOutOfSight() const {
  const Engine::Camera* camera = Engine::Camera::main();
  // Without a main camera nothing can be seen, so the podium may switch off as soon as the drop
  // time is over.
  if (camera == nullptr) return true;
  // A camera above the lobby's floor does not see what has sunk beneath the level the podium
  // stood at (by more than a part's size); anything else is seen while it is in the view (a point
  // stands for a part some way around it, hence the margin beyond each edge).
  constexpr float k_HiddenDepth = 0.5f;
  constexpr float k_Margin = 0.25f;
  const bool fromAbove = camera->transform().position().y > m_FallStartHeight;
  auto seen = [&](Engine::Vector3 i_Point) {
    // For a podium that stood at y = 0 and a camera above it, a point at y = -0.6 counts as
    // hidden, while one at y = -0.4 still goes through the view test.
    if (fromAbove && i_Point.y < m_FallStartHeight - k_HiddenDepth) return false;
    const Engine::Vector3 v = camera->WorldToViewportPoint(i_Point);
    // A positive z means in front of the camera. The view spans 0 to 1 on both axes, so with the
    // margin a point counts as seen between -0.25 and 1.25.
    return v.z > 0.0f && v.x > -k_Margin && v.x < 1.0f + k_Margin && v.y > -k_Margin &&
           v.y < 1.0f + k_Margin;
  };
  if (seen(transform().position())) return false;
  const Engine::Puppet* puppet = m_Skin ? m_Skin->Puppet() : nullptr;
  if (puppet == nullptr) return true;
  // One visible muscle is enough to keep the podium active; muscles without a body are skipped.
  for (int i = 0; i < puppet->muscleCount(); ++i) {
    const Engine::Rigidbody* body = puppet->GetMuscle(i).body.Get();
    if (body != nullptr && seen(body->transform().position())) return false;
  }
  return true;
}

void LobbyPodium::StartWinner() {
  whenReady([this] { setTrigger(eParameter::LobbyVictory); });
}

}  // namespace ZR::Game::Objects
