// The climb's set-up, the player's gestures and every climber's steps.
#include "game/minigames/climbing/MiniGameClimbing.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/characters/ExplosionData.h"
#include "game/core/GameConfig.h"
#include "game/tournament/LevelSpawner.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::MiniGames {

// Builds a lane per contestant, then routes climb steps to those lanes. onStart fills m_Roads,
// which the later calls search: a player's stroke is compared with the next hook on its lane and,
// if it matches, goes through CreateAction, which finds the lane by its character. The finished
// count subscribed to here ends the climb for those still on the wall.
void MiniGameClimbing::onEnable() {
  // Broken pieces and fallen bodies go with the level.
  Data::ExplosionData::s_LevelRootSource = &Managers::LevelSpawner::Root;
  m_FinishedSubscription = Managers::MiniGamesManager::FinishedCountUpdatedListeners.Subscribe(
      [this](int i_Finished, int i_Qualified) {
        finishedCountUpdatedCallback(i_Finished, i_Qualified);
      });
}

void MiniGameClimbing::onStart() {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  // Leaving here keeps m_Roads empty, so PlayerRoad returns null and each stroke is reported as
  // wrong.
  if (config == nullptr || !m_Prefabs.ClimbRoad || !m_Prefabs.Player || !m_Prefabs.Enemy) return;
  Managers::MiniGamesManager* games = Managers::MiniGamesManager::IsInstanceNull()
                                          ? nullptr
                                          : &Managers::MiniGamesManager::Instance();
  const int count = games != nullptr ? games->PlayerCount() : 1;
  // Taken once before the loop so that all lanes get equally many hooks; a StepCount of 1 is
  // raised to 3.
  const int hookCount =
      std::max(k_MinHookCount, config->Settings.MiniGames.Climbing.StepCount.Value());
  const float wallZ = m_LevelData.Wall ? m_LevelData.Wall->position().z : 0.0f;

  for (int i = 0; i < count; ++i) {
    // The player's lane is at 0 and the others run towards negative x: -2, -4, -6 with a spacing
    // of 2.
    const float x = -m_LevelData.DeltaCharacter * static_cast<float>(i);
    Engine::GameObject& characterObject =
        world().Instantiate(i == 0 ? m_Prefabs.Player : m_Prefabs.Enemy, &gameObject(),
                            {x, 0.0f, 0.0f}, Engine::Quaternion::identity());
    CharacterBase* character = characterObject.GetComponent<CharacterBase>();
    if (character == nullptr) continue;
    m_Characters.emplace_back(character);
    character->Init(games != nullptr ? games->GetMiniGameCharacter(i) : nullptr, this);
    Engine::GameObject& roadObject = world().Instantiate(
        m_Prefabs.ClimbRoad, &gameObject(), {x, 0.0f, wallZ}, Engine::Quaternion::identity());
    ClimbRoad* road = roadObject.GetComponent<ClimbRoad>();
    // A skipped lane shifts the later entries, so an index into m_Roads need not equal the
    // contestant's index.
    if (road == nullptr) continue;
    road->Init(*character, hookCount);
    m_Roads.emplace_back(road);
  }

  // The first lane's height can stand for all, since they share one hook count.
  const float height = m_Roads.empty() || !m_Roads.front() ? 0.0f : m_Roads.front()->Height();
  // Four contestants with a spacing of 2 and an offset of 1.5 give 2 * 3 + 2 * 1.5 = 9.
  const float width = m_LevelData.DeltaCharacter * static_cast<float>(std::max(0, count - 1)) +
                      2.0f * m_LevelData.GroundOffset;
  if (Engine::Transform* ground = m_LevelData.Ground.Get()) {
    const Engine::Vector3 scale = ground->localScale();
    ground->SetLocalScale({width, scale.y, scale.z});
    const Engine::Vector3 position = ground->localPosition();
    // This x is the outer edge beside the player's lane, so the floor must extend from its origin
    // towards negative x. A width of 9 then reaches from 1.5 to -7.5, around lanes at 0 to -6.
    ground->SetLocalPosition({m_LevelData.GroundOffset, position.y, position.z});
  }
  // The wall rises to the top of the lanes and, like the floor, spans them all.
  if (Engine::Transform* wall = m_LevelData.Wall.Get()) {
    const Engine::Vector3 scale = wall->localScale();
    wall->SetLocalScale({width, height, scale.z});
    const Engine::Vector3 position = wall->localPosition();
    wall->SetLocalPosition({m_LevelData.GroundOffset, position.y, position.z});
  }
  if (ClimbFinish* finish = m_ClimbFinish.Get()) {
    Engine::Transform& node = finish->transform();
    const Engine::Vector3 position = node.localPosition();
    node.SetLocalPosition({m_LevelData.GroundOffset, height, position.z});
    finish->Init(m_LevelData.Ground ? m_LevelData.Ground->localScale().x : width);
  }
}

MiniGameClimbing::ClimbRoad* MiniGameClimbing::PlayerRoad() const {
  for (const Engine::Ref<ClimbRoad>& road : m_Roads) {
    if (road && road->IsPlayer()) return road.Get();
  }
  return nullptr;
}

void MiniGameClimbing::inputGestureCallback(eType i_GestureType) {
  const ClimbRoad* road = PlayerRoad();
  CharacterBase* player = getPlayer();
  // None is a stroke that matched nothing: never a climb, even after the top.
  const bool correct =
      road != nullptr && player != nullptr && i_GestureType != eType::None &&
      (i_GestureType == eType::Universal || i_GestureType == road->GestureNextType());
  if (correct) CreateAction(*player);
  sendGestureEvent(correct);
}

void MiniGameClimbing::CreateAction(CharacterBase& i_Character) {
  for (const Engine::Ref<ClimbRoad>& road : m_Roads) {
    if (road && road->Character() == &i_Character) {
      road->ClimbToNextHook();
      return;
    }
  }
}

void MiniGameClimbing::finishedCountUpdatedCallback(int i_Finished, int i_Qualified) {
  // With three places, counts of 1 and 2 return here and 3 drops the rest. Later counts may pass
  // again, as DropOff does nothing for climbers already fallen or over the edge.
  if (i_Finished < i_Qualified) return;
  for (const Engine::Ref<ClimbRoad>& road : m_Roads) {
    if (road) road->DropOff();
  }
}

std::vector<MiniGameClimbing::eType> MiniGameClimbing::GetGestures() {
  if (const ClimbRoad* road = PlayerRoad()) return {road->GestureNextType()};
  return {};
}

void MiniGameClimbing::ShowTutorialMask() {
  if (ClimbRoad* road = PlayerRoad()) road->ShowTutorialMask();
}

void MiniGameClimbing::HideTutorialMask(float i_Delay) {
  if (ClimbRoad* road = PlayerRoad()) road->HideTutorialMask(i_Delay);
}

Engine::Vector3 MiniGameClimbing::GetHintPosition() {
  const ClimbRoad* road = PlayerRoad();
  // NextHook is also null until the first jump's grip is counted, so the origin comes back at the
  // start as well as after the top.
  const Objects::ClimbHook* next = road != nullptr ? road->NextHook() : nullptr;
  const Objects::GestureSign* sign = next != nullptr ? next->GetGestureSign() : nullptr;
  return sign != nullptr ? sign->transform().position() : Engine::Vector3::zero();
}

}  // namespace ZR::Game::MiniGames
