// Building and running the roulette strip.
#include "game/ui/roulette/MiniGamesSearchController.h"
#include "engine/assets/AssetLimits.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfig.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/ui/roulette/MiniGameIcon.h"

namespace ZR::Game::UI {

// Builds a strip of mini-game icons and slides it until the drawn game rests at 0. Enabling starts
// searchRoutine, which waits, lets buildStrip fill the strip, then queues the run, the move back,
// a pause and the completion event on m_Sequence. IconCount derives the strip's length from speed
// and time, and StripTypes chooses the pictures, with the drawn game at index 0 because the run
// ends there.
int MiniGamesSearchController::IconCount(float i_Velocity, float i_RunSeconds, float i_Spacing) {
  // The negated test also catches a NaN spacing, which would pass a plain "<= 0" check and reach
  // the division.
  if (!(i_Spacing > 0.0f)) return 2;
  // At 4000 units per second for 1 second with a spacing of 800, this gives 5 icons.
  const float count = Engine::Mathf::Round(i_Velocity * i_RunSeconds / i_Spacing);
  // A strip never holds fewer than two icons, and a runaway speed never builds an endless one.
  if (!(count >= 2.0f)) return 2;
  // The limit is applied while the count is still a float, since casting a value beyond int's
  // range is undefined.
  return count > 10000.0f ? 10000 : static_cast<int>(count);
}

// Deals from a pool that loses each type shown and refills when empty, so games take turns. With
// A, B, C and A drawn, the strip may go A, B, C, then refill and continue with A or B, but not C,
// its neighbour.
std::vector<MiniGamesSearchController::eMiniGameType> MiniGamesSearchController::StripTypes(
    int i_Count, eMiniGameType i_Drawn, const std::vector<eMiniGameType>& i_MiniGames) {
  std::vector<eMiniGameType> types;
  std::vector<eMiniGameType> pool;
  std::vector<eMiniGameType> candidates;
  for (int i = 0; i < i_Count; ++i) {
    if (pool.empty()) pool = i_MiniGames;
    eMiniGameType type = i_Drawn;
    if (i > 0) {
      // Running stands in when no pool entry differs from the previous icon: a list holding only
      // A, with A drawn, gives A, Running, A, Running.
      type = eMiniGameType::Running;
      candidates.clear();
      for (eMiniGameType candidate : pool) {
        if (candidate != types.back()) candidates.push_back(candidate);
      }
      if (!candidates.empty()) {
        type = candidates[static_cast<size_t>(
            Engine::Random::Below(static_cast<int>(candidates.size())))];
      }
    }
    auto shown = std::find(pool.begin(), pool.end(), type);
    if (shown != pool.end()) pool.erase(shown);
    types.push_back(type);
  }
  return types;
}

void MiniGamesSearchController::OnEnable() {
  // Icons of an earlier opening must go first, or the new strip would be built among them.
  removeIcons();
  StartCoroutine(searchRoutine());
}

// A roulette that closes early (a game reset) must not announce a completion later: the cycle
// would fade into a mini-game from wherever the game is then.
void MiniGamesSearchController::OnDisable() { m_Sequence.Kill(); }

void MiniGamesSearchController::removeIcons() {
  Engine::RectTransform* strip = m_Root.Get();
  if (strip == nullptr) return;
  for (MiniGameIcon* icon : strip->gameObject().GetComponentsInChildren<MiniGameIcon>(true)) {
    world().Destroy(&icon->gameObject());
  }
}

Engine::Routine MiniGamesSearchController::searchRoutine() {
  if (Engine::RectTransform* strip = m_Root.Get()) {
    strip->SetAnchoredPosition({0.0f, strip->anchoredPosition().y});
  }
  co_await Engine::Frames(2);
  if (m_FirstDelay > 0.0f) co_await Engine::Seconds(m_FirstDelay);

  const Data::GameConfig* config = Data::GameConfig::Instance();
  const float runSeconds = config ? config->Settings.Lobby.TimeSearchMiniGame : 0.0f;
  // Fetched again because the strip may have been destroyed during the waits.
  Engine::RectTransform* strip = m_Root.Get();
  Engine::Tweening::TweenManager& tweens = Engine::Tweening::TweenSystem::Of(world());
  m_Sequence = tweens.CreateSequence();
  if (strip != nullptr) {
    buildStrip(*strip, runSeconds);
    const float y = strip->anchoredPosition().y;
    // Must follow buildStrip, which sets the starting offset. The run ends at BasicPosition, and
    // the next tween settles the strip at 0, where icon 0 is in place.
    m_Sequence.Append(Engine::Tweening::AnchorPos(*strip, {m_MoveData.BasicPosition, y}, runSeconds)
                          .SetEase(m_MoveData.EaseBasic));
    m_Sequence.Append(Engine::Tweening::AnchorPos(*strip, {0.0f, y}, m_MoveData.TimeBack)
                          .SetEase(m_MoveData.EaseBack));
  } else {
    // Nothing to show, but the cycle still waits for the announcement.
    m_Sequence.AppendInterval(runSeconds + m_MoveData.TimeBack);
  }
  m_Sequence.AppendInterval(m_LastDelay);
  m_Sequence.AppendCallback([] { AnimationCompletedListeners.Raise(); });
  Engine::Ref<MiniGamesSearchController> self(this);
  m_Sequence.SetTarget(this, [self] { return static_cast<bool>(self); });
}

void MiniGamesSearchController::buildStrip(Engine::RectTransform& i_Strip, float i_RunSeconds) {
  // Without a template the strip stays empty, but the caller's tweens and announcement still run.
  if (!m_PrefabsData.MiniGameIcon) return;
  const eMiniGameType drawn = Managers::MiniGamesManager::IsInstanceNull()
                                  ? eMiniGameType::Running
                                  : Managers::MiniGamesManager::Instance().CurrentMiniGame();
  const Data::GameConfig* config = Data::GameConfig::Instance();
  const std::vector<eMiniGameType> pool =
      config ? config->Settings.MiniGames.MiniGames : std::vector<eMiniGameType>{};

  // The first icon is made before the count is known: it is the template's size, and it sits at
  // 0 whatever the spacing.
  const float windowWidth = i_Strip.rect().width;
  Engine::GameObject& strip = i_Strip.gameObject();
  Engine::GameObject& first = world().Instantiate(m_PrefabsData.MiniGameIcon, &strip);
  const float iconWidth = Engine::RectTransform::Ensure(first).rect().width;
  // One window plus one icon apart, an icon enters just as the one before it leaves. With a window
  // of 600, icons of 200 and 5 icons, spacing is 800 and the strip starts at -3200 - 300 - 100 =
  // -3600, putting the last icon at -400.
  const float spacing = windowWidth + iconWidth;
  const int count = IconCount(m_Velocity, i_RunSeconds, spacing);
  const std::vector<eMiniGameType> types = StripTypes(count, drawn, pool);

  for (int i = 0; i < count; ++i) {
    Engine::GameObject& object =
        i == 0 ? first : world().Instantiate(m_PrefabsData.MiniGameIcon, &strip);
    Engine::RectTransform& rect = Engine::RectTransform::Ensure(object);
    rect.SetAnchoredPosition({spacing * static_cast<float>(i), rect.anchoredPosition().y});
    if (auto* icon = object.GetComponent<MiniGameIcon>()) {
      icon->SetMiniGameType(types[static_cast<size_t>(i)]);
    }
  }
  // The last icon waits just outside the window; the run brings the first one in.
  i_Strip.SetAnchoredPosition(
      {-(spacing * static_cast<float>(count - 1)) - windowWidth / 2.0f - iconWidth / 2.0f,
       i_Strip.anchoredPosition().y});
}

void DescribeRecord(Engine::RecordSchema<MiniGamesSearchController::MoveData>& r) {
  using MoveData = MiniGamesSearchController::MoveData;
  // A positive value overshoots the resting place before the move back; a slightly negative one
  // stops short of it.
  r.Field("BasicPosition", &MoveData::BasicPosition);
  r.Field("EaseBasic", &MoveData::EaseBasic);
  r.Field("TimeBack", &MoveData::TimeBack).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("EaseBack", &MoveData::EaseBack);
}

}  // namespace ZR::Game::UI
