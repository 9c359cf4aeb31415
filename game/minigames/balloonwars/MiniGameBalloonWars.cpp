// The balloon war's row of characters, intro, prize timer, strokes and attacks.
#include "game/minigames/balloonwars/MiniGameBalloonWars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/TextFormat.h"
#include "game/core/GameConfig.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::MiniGames {

namespace {

// Candidates this far right are never the player's place.
constexpr float k_NoPlace = 999.0f;

// spawnPrize only appends to m_Prizes, and a won prize merely deactivates itself, so each walk
// over the list uses this test to pass over prizes that are destroyed or switched off.
bool IsOn(const Engine::Ref<Objects::BalloonPrize>& i_Prize) {
  return i_Prize && i_Prize->gameObject().activeSelf();
}

}  // namespace

Engine::Vector3 MiniGameBalloonWars::RowPosition(int i_Index, int i_Count) const {
  const Engine::Transform* parent = m_CharactersParent.Get();
  const Engine::Vector3 centre = parent != nullptr ? parent->position() : transform().position();
  // Centres the row on the parent: with an offset of 2, three characters stand at -2, 0 and 2 from
  // it, and two stand at -1 and 1.
  const float x = m_SpawnOffset * static_cast<float>(i_Index) -
                  m_SpawnOffset * static_cast<float>(i_Count - 1) * 0.5f;
  return centre + Engine::Vector3{x, 0.0f, 0.0f};
}

// Picks the place with the smallest x above zero, the first one right of the world's middle. For a
// row centred on 0 with an offset of 2, four places at -3, -1, 1 and 3 give index 2. A single
// character stands at 0, which does not qualify, so the index stays 0.
int MiniGameBalloonWars::PlayerIndex(int i_Count) const {
  int index = 0;
  float best = k_NoPlace;
  for (int i = 0; i < i_Count; ++i) {
    const float x = RowPosition(i, i_Count).x;
    if (x > 0.0f && x < best) {
      best = x;
      index = i;
    }
  }
  return index;
}

void MiniGameBalloonWars::onStart() {
  Managers::MiniGamesManager* games = Managers::MiniGamesManager::IsInstanceNull()
                                          ? nullptr
                                          : &Managers::MiniGamesManager::Instance();
  // Without a manager the game still starts, with the player alone and no character record.
  const int count = games != nullptr ? games->PlayerCount() : 1;
  const int player = PlayerIndex(count);
  Engine::GameObject* parent =
      m_CharactersParent ? &m_CharactersParent->gameObject() : &gameObject();

  int nextOpponent = 1;
  for (int i = 0; i < count && m_Prefabs.Player && m_Prefabs.Enemy; ++i) {
    const bool isPlayer = i == player;
    // Record 0 belongs to the player wherever it stands, and the opponents take 1, 2 and so on
    // from left to right. With three characters and the player at index 2, the places get records
    // 1, 2 and 0.
    const int record = isPlayer ? 0 : nextOpponent++;
    const Engine::Vector3 at = RowPosition(i, count);
    Engine::GameObject& object = world().Instantiate(isPlayer ? m_Prefabs.Player : m_Prefabs.Enemy,
                                                     parent, at, Engine::Quaternion::identity());
    CharacterBase* character = object.GetComponent<CharacterBase>();
    if (character == nullptr) continue;
    character->Init(games != nullptr ? games->GetMiniGameCharacter(record) : nullptr, this);
    BalloonCharacter* role = nullptr;
    if (m_Prefabs.BalloonCharacter) {
      // The role is an object of its own next to the character, not a component on it, so
      // BalloonCharacterOf has to search for it later.
      Engine::GameObject& roleObject = world().Instantiate(m_Prefabs.BalloonCharacter, parent, at,
                                                           Engine::Quaternion::identity());
      role = roleObject.GetComponent<BalloonCharacter>();
      if (role != nullptr) role->Init(character, this);
    }
    m_Characters.emplace_back(character);
    if (role != nullptr) m_BalloonCharacters.emplace_back(role);
  }

  Engine::Text* label = m_ReadyData.Text.Get();
  if (label == nullptr) {
    // Without an intro there is nothing to wait for.
    m_IsReady = true;
    sendReadyEvent();
    return;
  }
  const Data::GameConfig* config = Data::GameConfig::Instance();
  const int target = config != nullptr ? config->Settings.MiniGames.BalloonWar.Score : 0;
  // The label's own text is the pattern and is overwritten by the result, so a second pass would
  // find no placeholder left to fill.
  label->SetText(Engine::TextFormat::Format(label->text(), target));
  m_ReadyTween.Kill();
  m_ReadyTween = Engine::Tweening::ScaleTo(label->transform(), 0.0f, m_ReadyData.TimeToHide)
                     .SetEase(m_ReadyData.EaseToHide)
                     .SetDelay(m_ReadyData.DelayToHide)
                     .OnComplete([this] {
                       // Set before the event goes out, so that a listener asking for the ready
                       // state already sees it as true.
                       m_IsReady = true;
                       sendReadyEvent();
                       if (Engine::Text* text = m_ReadyData.Text.Get()) {
                         text->gameObject().SetActive(false);
                       }
                     });
}

void MiniGameBalloonWars::levelStartedCallback() {
  // Winds the countdown back to its full length, so the next prize is a whole delay away from the
  // level's start.
  m_PrizeSpawnData.DelayToSpawnNow = m_PrizeSpawnData.DelayToSpawn;
}

void MiniGameBalloonWars::Update() {
  m_PrizeSpawnData.DelayToSpawnNow -= Engine::Time::deltaTime();
  if (m_PrizeSpawnData.DelayToSpawnNow >= 0.0f) return;
  // Restarts from the full delay without carrying over the overshoot, so a long frame brings one
  // prize at most and not several at once.
  m_PrizeSpawnData.DelayToSpawnNow = m_PrizeSpawnData.DelayToSpawn;
  spawnPrize();
}

void MiniGameBalloonWars::spawnPrize() {
  freeSpawnPositions.clear();
  for (int slot = 0; slot < k_SlotCount; ++slot) {
    bool taken = false;
    for (const Engine::Ref<BalloonPrize>& prize : m_Prizes) {
      // A prize whose balloons have all popped gives up its slot at once, while it is still
      // dropping out of view. One spawned a moment ago has no balloons yet, but HaveBalloons
      // answers true for it and the slot stays taken.
      if (IsOn(prize) && prize->HaveBalloons() && prize->PositionIndex == slot) taken = true;
    }
    if (!taken) freeSpawnPositions.push_back(slot);
  }
  // Every slot taken: this interval passes without a prize.
  if (freeSpawnPositions.empty() || !m_Prefabs.Prize) return;
  const int slot = freeSpawnPositions[static_cast<size_t>(
      Engine::Random::Below(static_cast<int>(freeSpawnPositions.size())))];
  const float offset = m_PrizeSpawnData.m_Offset;
  // Slot 1 is the middle: an offset of 3 puts slots 0, 1 and 2 at x -3, 0 and 3.
  const Engine::Vector3 at{offset * static_cast<float>(slot) - offset,
                           m_PrizeSpawnData.m_SpawnPositionY, 0.0f};
  // The outer slots turn a little towards the middle.
  const Engine::Quaternion rotation =
      Engine::Quaternion::Euler(0.0f, 9.0f - 9.0f * static_cast<float>(slot), 0.0f);
  Engine::GameObject& object = world().Instantiate(m_Prefabs.Prize, &gameObject(), at, rotation);
  BalloonPrize* prize = object.GetComponent<BalloonPrize>();
  if (prize == nullptr) return;
  // Must be set on each new prize: the default is 0, so a prize in another slot would be taken for
  // one in the leftmost slot.
  prize->PositionIndex = slot;
  m_Prizes.emplace_back(prize);
}

void MiniGameBalloonWars::inputGestureCallback(eType i_GestureType) {
  // Stored before anything else because CreateAction reads the player's type from here and not
  // from a parameter.
  m_LastPlayerGesture = i_GestureType;
  const bool correct = i_GestureType != eType::None && !GetLiveBalloons(i_GestureType).empty();
  if (correct) {
    if (CharacterBase* player = getPlayer()) CreateAction(*player);
  }
  // Sent for a wrong stroke too, which starts no attack but is still reported as false.
  sendGestureEvent(correct);
}

std::vector<MiniGameBalloonWars::eType> MiniGameBalloonWars::GetGestures() {
  std::vector<eType> types;
  for (const Engine::Ref<BalloonPrize>& prize : m_Prizes) {
    if (!IsOn(prize)) continue;
    const std::vector<eType> own = prize->Gestures();
    types.insert(types.end(), own.begin(), own.end());
  }
  return types;
}

MiniGameBalloonWars::BalloonCharacter* MiniGameBalloonWars::BalloonCharacterOf(
    const CharacterBase* i_Character) const {
  if (i_Character == nullptr) return nullptr;
  for (const Engine::Ref<BalloonCharacter>& role : m_BalloonCharacters) {
    if (role && role->Character() == i_Character) return role.Get();
  }
  return nullptr;
}

// Serves the player and the opponents alike: the player attacks the type it drew last, while an
// opponent draws a type from those now on live balloons. A character without a role does nothing.
void MiniGameBalloonWars::CreateAction(CharacterBase& i_Character) {
  BalloonCharacter* role = BalloonCharacterOf(&i_Character);
  if (role == nullptr) return;
  eType type = m_LastPlayerGesture;
  if (i_Character.TypeCharacter() != CharacterBase::eCharacterType::Player) {
    // In proportion to the live balloons of each type.
    const std::vector<eType> live = GetGestures();
    if (live.empty()) return;
    // The list holds one entry for each live balloon, so with two LineH balloons and one of
    // another type, LineH is picked two times out of three.
    type = live[static_cast<size_t>(Engine::Random::Below(static_cast<int>(live.size())))];
  }
  // Not counted as a gesture: the opponents' catch-up rule always sees an even game here.
  if (type != eType::None) role->StartAttack(type);
}

// The result is ordered by when the prizes were spawned, then by balloon order within each prize.
std::vector<MiniGameBalloonWars::Balloon*> MiniGameBalloonWars::GetLiveBalloons(
    eType i_Type) const {
  std::vector<Balloon*> live;
  for (const Engine::Ref<BalloonPrize>& prize : m_Prizes) {
    if (!IsOn(prize)) continue;
    const std::vector<Balloon*> own = prize->GetLiveBalloons(i_Type);
    live.insert(live.end(), own.begin(), own.end());
  }
  return live;
}

// The oldest prize that is still on and has an idle balloon decides. The tutorial mask and the
// hint position both go through here, so they point at the same balloon as long as it stays live.
MiniGameBalloonWars::Balloon* MiniGameBalloonWars::firstActiveBalloon() const {
  for (const Engine::Ref<BalloonPrize>& prize : m_Prizes) {
    if (!IsOn(prize)) continue;
    if (Balloon* balloon = prize->FirstActiveBalloon()) return balloon;
  }
  return nullptr;
}

void MiniGameBalloonWars::ShowTutorialMask() {
  if (Balloon* balloon = firstActiveBalloon()) balloon->ShowTutorialMask();
}

void MiniGameBalloonWars::HideTutorialMask(float i_Delay) {
  // Goes over each active prize instead of asking firstActiveBalloon, because the balloon that got
  // the mask may no longer be the first one.
  for (const Engine::Ref<BalloonPrize>& prize : m_Prizes) {
    if (IsOn(prize)) prize->HideTutorialMask(i_Delay);
  }
}

Engine::Vector3 MiniGameBalloonWars::GetHintPosition() {
  if (const Balloon* balloon = firstActiveBalloon()) return balloon->transform().position();
  // Between prizes, or while no balloon is idle yet, there is nothing to point at, so the base
  // class decides.
  return MiniGameBase::GetHintPosition();
}

}  // namespace ZR::Game::MiniGames
