// The prize's balloons, its way down, its drift and its being won.
#include "game/minigames/balloonwars/BalloonPrize.h"

#include <algorithm>
#include <string>

#include "engine/assets/EaseNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameConfig.h"
#include "game/minigames/balloonwars/BalloonCharacter.h"
#include "game/minigames/balloonwars/BalloonWarBullet.h"
#include "game/minigames/balloonwars/PrizeRules.h"

namespace ZR::Game::Objects {

// Runs a prize from spawn to pick-up. Start rolls the balloon count, creates the balloons and sets
// off two things side by side: the fall to the slot's height, which passes into an endless drift,
// and a coroutine that shows the balloons and moves them to their layout. Each balloon reports its
// explosion back here; once none is left, the winner is announced and the prize drops and switches
// itself off. Fall and drift both write the node's world height, so one has to end before the
// other begins.
void DescribeRecord(Engine::RecordSchema<BalloonPrize::BalloonTransformData>& r) {
  r.Field("Position", &BalloonPrize::BalloonTransformData::Position);
  r.Field("Rotation", &BalloonPrize::BalloonTransformData::Rotation);
  r.Field("RopeLength", &BalloonPrize::BalloonTransformData::RopeLength).Min(0.0f);
}

void DescribeRecord(Engine::RecordSchema<BalloonPrize::BallooTransformArrayData>& r) {
  // An empty layout could never be chosen, since layoutOf matches by the number of entries and
  // passes over counts of zero or less.
  r.Field("BalloonTransform", &BalloonPrize::BallooTransformArrayData::BalloonTransform).NonEmpty();
}

void DescribeRecord(Engine::RecordSchema<BalloonPrize::FallData>& r) {
  r.Field("Fall01Time", &BalloonPrize::FallData::Fall01Time).Min(0.0f);
  r.Field("Fall01Ease", &BalloonPrize::FallData::Fall01Ease);
  r.Field("Fall01Position", &BalloonPrize::FallData::Fall01Position);
  r.Field("DelayToActivateBalloons", &BalloonPrize::FallData::DelayToActivateBalloons).Min(0.0f);
  r.Field("Fall02Time", &BalloonPrize::FallData::Fall02Time).Min(0.0f);
  r.Field("Fall02Ease", &BalloonPrize::FallData::Fall02Ease);
  r.Field("Fall02Position", &BalloonPrize::FallData::Fall02Position);
}

void DescribeRecord(Engine::RecordSchema<BalloonPrize::FlyData>& r) {
  // The drift repeats without end, so its time must stay above zero, while the two falls happen
  // once and may take no time at all.
  r.Field("Time", &BalloonPrize::FlyData::Time).Min(0.01f);
  r.Field("Distance", &BalloonPrize::FlyData::Distance);
  r.Field("Ease", &BalloonPrize::FlyData::Ease);
}

namespace {

// A tween of the node's world height alone (x and z stay as they are meanwhile).
Engine::Tweening::Tween MoveHeight(Engine::Transform& i_Node, float i_Height, float i_Time) {
  // The lambdas hold a Ref instead of the plain reference, so a node destroyed in mid-tween tests
  // as null: the getter then gives 0 and the setter does nothing.
  const Engine::Ref<Engine::Transform> node(i_Node);
  return Engine::Tweening::TweenSystem::Of(i_Node.world())
      .To([node] { return node ? node->position().y : 0.0f; },
          [node](float i_Y) {
            if (!node) return;
            Engine::Vector3 at = node->position();
            at.y = i_Y;
            node->SetPosition(at);
          },
          i_Height, i_Time)
      .SetTarget(&i_Node, [node] { return static_cast<bool>(node); });
}

}  // namespace

// A type is listed once for each idle balloon, duplicates included; the opponents' random pick in
// the mini-game gets its weighting from that.
std::vector<BalloonPrize::eType> BalloonPrize::Gestures() const {
  std::vector<eType> types;
  for (const Engine::Ref<Balloon>& balloon : m_Balloons) {
    if (balloon && balloon->State() == Balloon::eState::Idle)
      types.push_back(balloon->GestureType());
  }
  return types;
}

bool BalloonPrize::HaveBalloons() const {
  // Until Start has filled the list a fresh prize counts as having balloons, so spawnPrize does
  // not give its slot away.
  if (m_Balloons.empty()) return true;
  // Only Die counts as gone. The other queries ask for Idle, so a balloon that is not yet live
  // keeps the prize going without being a target.
  return std::any_of(m_Balloons.begin(), m_Balloons.end(), [](const Engine::Ref<Balloon>& b) {
    return b && b->State() != Balloon::eState::Die;
  });
}

Balloon* BalloonPrize::FirstActiveBalloon() const {
  for (const Engine::Ref<Balloon>& balloon : m_Balloons) {
    if (balloon && balloon->State() == Balloon::eState::Idle) return balloon.Get();
  }
  return nullptr;
}

// m_BalloonCount is not lowered when balloons pop, so the score at pick-up is still the one the
// label showed from the start.
int BalloonPrize::Score() const {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  if (config == nullptr) return 0;
  return MiniGames::PrizeRules::GetScore(config->Settings.MiniGames.BalloonWar.PrizeScore,
                                         m_BalloonCount);
}

std::vector<Balloon*> BalloonPrize::GetLiveBalloons(eType i_Type) const {
  std::vector<Balloon*> live;
  for (const Engine::Ref<Balloon>& balloon : m_Balloons) {
    if (balloon && balloon->State() == Balloon::eState::Idle && balloon->GestureType() == i_Type) {
      live.push_back(balloon.Get());
    }
  }
  return live;
}

void BalloonPrize::HideTutorialMask(float i_Delay) {
  for (const Engine::Ref<Balloon>& balloon : m_Balloons) {
    if (balloon) balloon->HideTutorialMask(i_Delay);
  }
}

void BalloonPrize::Start() {
  Data::GameConfig* config = Data::GameConfig::Instance();
  const int count = config != nullptr
                        ? MiniGames::PrizeRules::GetNewRandomBalloonCount(
                              config->Settings.MiniGames.BalloonWar.PrizeBalloonChance)
                        : 1;
  // The rolled count, not the number of balloons that were in fact created, decides score,
  // material and layout. It has to be stored before the label below asks for Score().
  m_BalloonCount = count;

  const Engine::Transform* spawn = m_BallFullTransform.SpawnPosition.Get();
  const Engine::Vector3 at = spawn != nullptr ? spawn->position() : transform().position();
  std::vector<eType> used;
  if (m_PrefabsData.Balloon) {
    for (int i = 0; i < count; ++i) {
      Engine::GameObject& object =
          world().Instantiate(m_PrefabsData.Balloon, &gameObject(), at, transform().rotation());
      // At scale zero the balloons cannot be seen during the first part of the fall;
      // activateBalloonsRoutine shows them later.
      object.transform().SetLocalScale(Engine::Vector3::zero());
      Balloon* balloon = object.GetComponent<Balloon>();
      if (balloon == nullptr) continue;
      // Different gestures on one prize while the level's set has enough of them.
      balloon->SetGestureType(config != nullptr ? config->Levels.GetRandomGesture(used)
                                                : Data::GestureType::eType::LineH);
      // Feeds the next draw, which gets the types already on this prize as the ones to avoid.
      used.push_back(balloon->GestureType());
      // The callback captures a plain pointer to this prize, so it must not outlive it; OnDisable
      // clears it on each balloon.
      balloon->ExplosionEvent = [this](Balloon& i_Balloon, BalloonWarBullet& i_Bullet) {
        explosionCallback(i_Balloon, i_Bullet);
      };
      m_Balloons.emplace_back(balloon);
    }
  }

  const auto& materials = m_MainRendererData.m_Materials;
  Engine::Renderer* renderer = m_MainRendererData.Renderer.Get();
  if (renderer != nullptr && !materials.empty()) {
    // The material list may be shorter than the count: three balloons with two materials ask for
    // index 2 and get index 1, the last one.
    const size_t index =
        std::clamp<size_t>(static_cast<size_t>(count - 1), 0, materials.size() - 1);
    renderer->SetSharedMaterial(materials[index]);
  }
  if (Engine::Text* text = m_Text.Get()) text->SetText(std::to_string(Score()));

  m_FlyTween.Kill();
  m_FallTween.Kill();
  m_FallTween = MoveHeight(transform(), m_FallData.Fall01Position, m_FallData.Fall01Time)
                    .SetEase(m_FallData.Fall01Ease)
                    .OnComplete([this] { startFly(); });
  // Runs alongside the fall and does not wait for it: with the default times the balloons begin to
  // show after 0.3 s, while the fall takes 1 s.
  StartCoroutine(activateBalloonsRoutine());
}

void BalloonPrize::startFly() {
  m_FlyTween.Kill();
  // Starts from the height the fall has reached. With the default values the prize moves between 4
  // and 4.25.
  m_FlyTween =
      MoveHeight(transform(), transform().position().y + m_FlyData.Distance, m_FlyData.Time)
          .SetEase(m_FlyData.Ease)
          .SetLoops(-1, Engine::Tweening::LoopType::Yoyo);
}

Engine::Routine BalloonPrize::activateBalloonsRoutine() {
  if (m_FallData.DelayToActivateBalloons > 0.0f) {
    co_await Engine::Seconds(m_FallData.DelayToActivateBalloons);
  }
  const int count = m_BalloonCount;
  // A balloon destroyed during the delay is skipped but its index is not reused, so the others
  // still get their own places.
  for (int i = 0; i < static_cast<int>(m_Balloons.size()); ++i) {
    Balloon* balloon = m_Balloons[static_cast<size_t>(i)].Get();
    if (balloon == nullptr) continue;
    balloon->Show();
    // A count without a layout keeps its balloons where they were created.
    const BalloonTransformData* place = layoutOf(i, count);
    if (place == nullptr) continue;
    balloon->SetTransformData(place->Position, place->Rotation);
    if (BalloonRope* rope = balloon->Rope()) rope->SetLength(place->RopeLength, 0.15f);
  }
}

const BalloonPrize::BalloonTransformData* BalloonPrize::layoutOf(int i_Index, int i_Count) const {
  for (const BallooTransformArrayData& layout : m_BallFullTransform.m_BallooTransformArrayDatas) {
    // The first layout with exactly as many entries as the prize has balloons wins: a count of 2
    // takes the first layout with two places, whatever stands before it.
    if (static_cast<int>(layout.BalloonTransform.size()) != i_Count || i_Count <= 0) continue;
    return &layout.BalloonTransform[static_cast<size_t>(std::clamp(i_Index, 0, i_Count - 1))];
  }
  return nullptr;
}

void BalloonPrize::explosionCallback(Balloon& i_Balloon, BalloonWarBullet& i_Bullet) {
  (void)i_Balloon;
  // Relies on the popped balloon being in state Die before it raises its event; otherwise it would
  // count as remaining and the prize would never be won.
  if (HaveBalloons()) return;
  // Whoever popped the last balloon takes the whole prize.
  PickupListeners.Raise(*this, i_Bullet.Creator());
  // The last balloon can pop while the prize is still on its way down. A first fall left running
  // would pull against the drop and then start the drift.
  m_FlyTween.Kill();
  m_FallTween.Kill();
  m_FallTween = MoveHeight(transform(), m_FallData.Fall02Position, m_FallData.Fall02Time)
                    .SetEase(m_FallData.Fall02Ease)
                    .OnComplete([this] { gameObject().SetActive(false); });
}

// Also reached at the end of a won prize's drop, which deactivates the object.
void BalloonPrize::OnDisable() {
  m_FallTween.Kill();
  m_FlyTween.Kill();
  for (const Engine::Ref<Balloon>& balloon : m_Balloons) {
    if (balloon) balloon->ExplosionEvent = nullptr;
  }
}

}  // namespace ZR::Game::Objects
