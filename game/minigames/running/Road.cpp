// The track's stones, the runner's strides and the finish.
#include "game/minigames/running/Road.h"
#include "engine/assets/AssetLimits.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/LobbyCharacterData.h"
#include "game/core/GameConfigDev.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::MiniGames {

namespace {

using eParameter = Data::GameConstants::eCharacterAnimatorParameters;
using eMusclePropType = Data::GameConstants::eMusclePropType;

Characters::eFootType Other(Characters::eFootType i_Foot) {
  return i_Foot == Characters::eFootType::Left ? Characters::eFootType::Right
                                               : Characters::eFootType::Left;
}

// Two enums share the name eCharacterType: the one inside CharacterBase, and the one that
// GetGround and Step::Init take. Whatever is not Player becomes Enemy.
Characters::eCharacterType TypeOf(const Characters::CharacterBase& i_Character) {
  return i_Character.TypeCharacter() == Characters::CharacterBase::eCharacterType::Player
             ? Characters::eCharacterType::Player
             : Characters::eCharacterType::Enemy;
}

}  // namespace

// Without a separate parent the stones hang directly under the track, and Init then clears the
// track's own children.
Engine::Transform& Road::stepsParent() const {
  return m_StepsParent ? *m_StepsParent : transform();
}

// Can be called again for a new row: the old stones are destroyed, the list is emptied and the
// index returns to 0. The foot for the next stride is left as it was.
void Road::Init(CharacterBase& i_Character, int i_StepCount) {
  m_Character = &i_Character;
  const Characters::eCharacterType type = TypeOf(i_Character);
  const Data::GameConfigDev* dev = Data::GameConfigDev::Instance();
  if (m_MainRenderer && dev != nullptr) {
    m_MainRenderer->SetSharedMaterial(dev->MaterialData.GetGround(type));
  }

  Engine::Transform& parent = stepsParent();
  Engine::GameObject& parentObject = parent.gameObject();
  for (size_t i = 0; i < parentObject.childCount(); ++i) world().Destroy(parentObject.GetChild(i));
  m_Steps.clear();
  m_StepIndex = 0;
  // Without a stone prefab the track stays empty, so CurrentStep is null and GotoNextStep does
  // nothing.
  if (!m_PrefabsData.Step) return;

  const Engine::Vector3 origin = parent.position();
  const Engine::Vector3 forward = parent.forward();
  // Places count from 1, which puts the first stone one spacing ahead of the parent: with a
  // spacing of 1.5 the stones lie 1.5, 3 and 4.5 along the forward axis.
  for (int i = 1; i <= i_StepCount; ++i) {
    Engine::Vector3 position = origin + forward * (static_cast<float>(i) * m_StepsDeltaPosition);
    if (m_RandomPositionYData.IsWork && m_RandomPositionYData.Chance.Value()) {
      const float v = m_RandomPositionYData.Position.Value();
      // The offset is taken from the parent's height and not from the previous stone, so it does
      // not add up along the row. A draw of 0.2 lifts stone 1 by 0.2 and would lower stone 2 by
      // 0.2.
      position.y += (i % 2 == 1) ? v : -v;
    }
    Engine::GameObject& created =
        world().Instantiate(m_PrefabsData.Step, &parentObject, position, parent.rotation());
    Step* step = created.GetComponent<Step>();
    if (step == nullptr) continue;
    step->Init(type, i == i_StepCount);
    m_Steps.emplace_back(step);
  }
}

void Road::Start() {
  m_FootType = Engine::Random::Value() <= 0.5f ? eFootType::Right : eFootType::Left;
}

void Road::OnEnable() {
  m_LevelStartedSubscription =
      Managers::GameManager::OnLevelStarted.Subscribe([this] { levelStartedCallback(); });
}

// Shows only the sign of the stone at the current index; the later signs are shown one by one from
// GotoNextStep.
void Road::levelStartedCallback() {
  if (Step* step = CurrentStep()) step->ShowGesture();
}

// The range check comes before the cast, since a negative index would turn into a huge one. An
// index equal to StepCount gives null, and that is how CurrentStep tells that the row is used up.
Step* Road::GetStep(int i_Index) const {
  if (i_Index < 0 || i_Index >= StepCount()) return nullptr;
  return m_Steps[static_cast<size_t>(i_Index)].Get();
}

// Listeners get the index before it advances. On a track of 3 stones the calls report 0, 1 and 2;
// the third leaves the index at 3 and starts the finish, and a fourth finds no stone and returns.
void Road::GotoNextStep() {
  Step* step = CurrentStep();
  CharacterBase* runner = m_Character.Get();
  if (step == nullptr || runner == nullptr) return;
  StepListeners.Raise(*runner, *step, m_StepIndex, StepCount());
  step->Activate();
  stride(*step, m_FootType);
  // Switched after the stride, so m_FootType names the foot that moves next. finishRoutine relies
  // on this to close up with the foot left behind.
  m_FootType = Other(m_FootType);
  m_StepIndex += 1;
  if (step->IsFinish()) {
    StartCoroutine(finishRoutine());
  } else if (Step* next = CurrentStep()) {
    next->ShowGesture();
  }
}

// Without a skin nothing moves, yet GotoNextStep still advances the index, so the race goes on.
void Road::stride(Step& i_Step, eFootType i_Foot) {
  CharacterBase* runner = m_Character.Get();
  Characters::SkinBase* skin = runner ? runner->Skin() : nullptr;
  if (skin == nullptr) return;
  if (Engine::Animator* animator = skin->Animator()) {
    animator->SetBool(Data::GameConstants::Name(eParameter::Run), true);
    animator->SetBool(Data::GameConstants::Name(eParameter::LeftStep), i_Foot == eFootType::Left);
  }
  Characters::CharacterFoot* stepping = skin->GetFoot(i_Foot);
  Characters::CharacterFoot* other = skin->GetFoot(Other(i_Foot));
  // Sent before the targets are read below, because the glide aims at where the feet are going and
  // not at where they are now.
  if (stepping != nullptr) stepping->AnimateToTargetPosition(i_Step.GetFootPosition(i_Foot));

  // A missing foot leaves the body over the foot that is there (or over the stone).
  float z = i_Step.transform().position().z;
  if (stepping != nullptr && other != nullptr) {
    // With foot targets at z 3.0 and 1.5 the body glides to 2.25.
    z = (stepping->TargetPosition().z + other->TargetPosition().z) * 0.5f;
  } else if (stepping != nullptr || other != nullptr) {
    z = (stepping != nullptr ? stepping : other)->TargetPosition().z;
  }
  Engine::Transform& body = skin->Animator() ? skin->Animator()->transform() : skin->transform();
  const Engine::Vector3 track = transform().position();
  m_BodyMoveTween.Kill();
  // Only z follows the feet. The track gives x and y, which keeps the body on its lane and free of
  // the stones' height jitter.
  m_BodyMoveTween = Engine::Tweening::Move(body, {track.x, track.y, z}, k_BodyMoveTime);
  m_BodyMoveTween.SetEase(Engine::Tweening::Ease::OutSine);
}

Engine::Routine Road::finishRoutine() {
  co_await Engine::Seconds(m_FinishData.DelayToFinishStep);
  // The index already points past the last stone: after 5 stones it is 5, and the finish stone is
  // at 4.
  if (Step* finish = GetStep(m_StepIndex - 1)) {
    finish->Activate();
    // The other foot closes up; the foot is not switched again.
    stride(*finish, m_FootType);
  }
  co_await Engine::Seconds(m_FinishData.DelayToCheck);

  CharacterBase* runner = m_Character.Get();
  if (runner == nullptr) co_return;
  const Data::LobbyCharacterPtr& record = runner->LobbyCharacterData();
  if (!Managers::MiniGamesManager::IsInstanceNull()) {
    Managers::MiniGamesManager::Instance().AddCharacterFinished(record);
  }
  // Read only after the report above, so that an outcome set by the report is seen here. A null
  // record counts as a defeat.
  const bool won = record && record->MiniGameState == Data::eMiniGameState::Win;
  runner->SetState(won ? CharacterBase::eState::Victory : CharacterBase::eState::Defeat);

  Characters::SkinBase* skin = runner->Skin();
  // The state has been set by now, so a runner without a skin misses only the animation, the
  // muscle data and the particles.
  if (skin == nullptr) co_return;
  if (Engine::Animator* animator = skin->Animator()) {
    animator->SetTrigger(Data::GameConstants::Name(won ? eParameter::Victory : eParameter::Defeat));
  }
  skin->SetMuscleData(won ? eMusclePropType::RunnerWin : eMusclePropType::RunnerFail);
  if (won) {
    if (Step* finish = GetStep(m_StepIndex - 1)) finish->PlayVictoryParticles();
  }
}

void DescribeRecord(Engine::RecordSchema<Road::RandomPositionYData>& r) {
  using RandomPositionYData = Road::RandomPositionYData;
  r.Field("IsWork", &RandomPositionYData::IsWork);
  r.Field("Chance", &RandomPositionYData::Chance);
  r.Field("Position", &RandomPositionYData::Position);
}

void DescribeRecord(Engine::RecordSchema<Road::FinishData>& r) {
  using FinishData = Road::FinishData;
  // finishRoutine waits for these values as they are, so the schema bounds both delays between
  // zero and the longest allowed wait.
  r.Field("DelayToFinishStep", &FinishData::DelayToFinishStep)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("DelayToCheck", &FinishData::DelayToCheck)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

}  // namespace ZR::Game::MiniGames
