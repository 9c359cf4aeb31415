// The race's set-up, the player's gestures and every runner's strides.
#include "game/minigames/running/MiniGameRunning.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/core/GameConfig.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::MiniGames {

// Builds a track and a runner for each participant and turns the player's gestures into strides. A
// gesture is compared with the stone the player's track currently points at; a match sends the
// runner through CreateAction, which moves that track on, while a miss only reports a failed
// gesture. The gesture list, the tutorial mask and the hint position look up the same current
// stone afresh on each call, so they follow the track's index and keep no state of their own.
// Before onStart has filled m_Roads, and after the last stone, there is no current stone.
void MiniGameRunning::onStart() {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  if (config == nullptr || !m_Prefabs.Road || !m_Prefabs.Player || !m_Prefabs.Enemy) return;
  const Data::MiniGameRunningData& settings = config->Settings.MiniGames.Running;
  Managers::MiniGamesManager* games = Managers::MiniGamesManager::IsInstanceNull()
                                          ? nullptr
                                          : &Managers::MiniGamesManager::Instance();
  // Without a manager the player runs alone and gets a null record in Init.
  const int count = games != nullptr ? games->PlayerCount() : 1;
  // A track without stones could never be finished and the round would never end.
  const int stepCount = std::max(1, settings.StepCount.Value());

  for (int i = 0; i < count; ++i) {
    // Tracks are spaced along negative x: with a delta of 3, runners 0, 1 and 2 are given x = 0,
    // -3 and -6. Index 0 is the one that gets the player's prefab.
    const Engine::Vector3 position{-settings.RoadDeltaPosition * static_cast<float>(i), 0.0f, 0.0f};
    Engine::GameObject& roadObject = world().Instantiate(m_Prefabs.Road, &gameObject(), position,
                                                         Engine::Quaternion::identity());
    Road* road = roadObject.GetComponent<Road>();
    const Engine::Transform& at = roadObject.transform();
    Engine::GameObject& characterObject = world().Instantiate(
        i == 0 ? m_Prefabs.Player : m_Prefabs.Enemy, &gameObject(), at.position(), at.rotation());
    CharacterBase* character = characterObject.GetComponent<CharacterBase>();
    if (character == nullptr) continue;
    m_Characters.emplace_back(character);
    character->Init(games != nullptr ? games->GetMiniGameCharacter(i) : nullptr, this);
    // A runner whose track has no Road stays in m_Characters, but CreateAction finds no track for
    // it and does nothing.
    if (road == nullptr) continue;
    // Init stores the runner in the track, and that link is what PlayerRoad and CreateAction
    // search by.
    road->Init(*character, stepCount);
    m_Roads.emplace_back(road);
  }
}

Road* MiniGameRunning::PlayerRoad() const {
  for (const Engine::Ref<Road>& road : m_Roads) {
    const CharacterBase* runner = road ? road->Character() : nullptr;
    if (runner != nullptr && runner->TypeCharacter() == CharacterBase::eCharacterType::Player) {
      return road.Get();
    }
  }
  return nullptr;
}

Step* MiniGameRunning::currentPlayerStep() const {
  Road* road = PlayerRoad();
  return road != nullptr ? road->CurrentStep() : nullptr;
}

void MiniGameRunning::inputGestureCallback(eType i_GestureType) {
  // Null once the player has taken the last stone, so a gesture drawn after that is reported as
  // failed.
  const Step* step = currentPlayerStep();
  // None is a stroke that matched nothing: never a stride, even on a stone without a gesture.
  const bool correct = step != nullptr && i_GestureType != eType::None &&
                       (i_GestureType == eType::Universal || i_GestureType == step->GestureType());
  CharacterBase* player = getPlayer();
  if (correct && player != nullptr) {
    // The stride comes before the event, so code that reads the current stone during the event
    // already sees the next one.
    CreateAction(*player);
    sendGestureEvent(true);
    return;
  }
  sendGestureEvent(false);
}

void MiniGameRunning::CreateAction(CharacterBase& i_Character) {
  for (const Engine::Ref<Road>& road : m_Roads) {
    if (!road || road->Character() != &i_Character) continue;
    road->GotoNextStep();
    i_Character.AddGestureCount(1);
    return;
  }
}

std::vector<MiniGameRunning::eType> MiniGameRunning::GetGestures() {
  if (const Step* step = currentPlayerStep()) return {step->GestureType()};
  return {};
}

void MiniGameRunning::ShowTutorialMask() {
  if (Step* step = currentPlayerStep()) step->ShowTutorialMask();
}

void MiniGameRunning::HideTutorialMask(float i_Delay) {
  if (Step* step = currentPlayerStep()) step->HideTutorialMask(i_Delay);
}

Engine::Vector3 MiniGameRunning::GetHintPosition() {
  if (const Step* step = currentPlayerStep()) return step->transform().position();
  return Engine::Vector3::zero();
}

}  // namespace ZR::Game::MiniGames
