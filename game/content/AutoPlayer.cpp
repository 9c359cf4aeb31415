// The demo player.
#include "game/content/AutoPlayer.h"

#include <algorithm>
#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/content/DemoStroke.h"
#include "game/content/MiniGameContents.h"
#include "game/core/GameManagerBase.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/tournament/GameCycleManager.h"

namespace ZR::Game::Content {

namespace {

using eGameCycleType = Data::GameConstants::eGameCycleType;

// Longest wait for a verdict before the player draws again anyway.
constexpr float kVerdictPatience = 1.5f;
// Pause after a tap, so one press is not repeated before the screen reacts.
constexpr float kAfterTap = 0.4f;
// How often the player looks at the screen for something to do while idle.
constexpr float kGlance = 0.1f;

// A draw around `i_Usual`, `i_Spread` of it either way.
float around(float i_Usual, float i_Spread) {
  // Capping the spread at 0.9 keeps the factor at 0.1 or more, so a positive time never shrinks to
  // nothing. A usual 2 seconds with spread 0.25 gives 1.5 to 2.5 seconds.
  const float spread = std::clamp(i_Spread, 0.0f, 0.9f);
  return i_Usual * Engine::Random::RangeInclusive(1.0f - spread, 1.0f + spread);
}

}  // namespace

void DescribeRecord(Engine::RecordSchema<AutoPlayer::Calibration::Anchor>& r) {
  using Anchor = AutoPlayer::Calibration::Anchor;
  // The same 0 to 1 scale to which atSkill clamps the player's skill.
  r.Field("Skill", &Anchor::Skill).Range(0.0f, 1.0f);
  r.Field("ReactionSeconds", &Anchor::ReactionSeconds).Range(0.0f, 5.0f);
  r.Field("RefusedShare", &Anchor::RefusedShare).Range(0.0f, 1.0f);
  r.Field("DrawSeconds", &Anchor::DrawSeconds)
      .NonEmpty()
      .Check(
          [](const std::map<AutoPlayer::eType, float>& i_Seconds) {
            return std::all_of(i_Seconds.begin(), i_Seconds.end(),
                               [](const auto& i_Entry) { return i_Entry.second > 0.0f; });
          },
          "every shape takes more than 0 seconds");
}

// Both spreads have the limit that around() clamps to, so a value accepted here is used unchanged.
void DescribeRecord(Engine::RecordSchema<AutoPlayer::Calibration>& r) {
  using Calibration = AutoPlayer::Calibration;
  r.Field("About", &Calibration::About);
  r.Field("DrawSpread", &Calibration::DrawSpread).Range(0.0f, 0.9f);
  r.Field("ReactionSpread", &Calibration::ReactionSpread).Range(0.0f, 0.9f);
  r.Field("Anchors", &Calibration::Anchors)
      .NonEmpty()
      .Check(
          [](const std::vector<Calibration::Anchor>& i_Anchors) {
            for (size_t i = 1; i < i_Anchors.size(); ++i) {
              // Written as "not less than" so that equal skills fail too: two anchors with one
              // skill would make atSkill divide by zero.
              if (!(i_Anchors[i - 1].Skill < i_Anchors[i].Skill)) return false;
            }
            return true;
          },
          "the anchors are in ascending order of Skill, each skill once");
}

AutoPlayer::Calibration AutoPlayer::Calibration::Load(const Engine::Assets& i_Assets) {
  return i_Assets.Load<Calibration>(kAssetPath);
}

// Reads a figure off the straight line through the two anchors around the skill. With 1.0 s at
// skill 0.2 and 0.6 s at 0.6, skill 0.4 gives t = 0.5 and 0.8 s; skill 1.0 lies past the last
// anchor, so t = 2 extends the line to 0.2 s.
template <class F>
float AutoPlayer::Calibration::atSkill(float i_Skill, F i_Figure) const {
  if (Anchors.empty()) return 0.0f;
  // A single anchor has no segment to interpolate on, so its figure holds for every skill.
  if (Anchors.size() == 1) return i_Figure(Anchors.front());
  const float skill = std::clamp(i_Skill, 0.0f, 1.0f);
  // The segment the skill falls in; the first or last one, extended, outside the anchors.
  size_t upper = 1;
  while (upper + 1 < Anchors.size() && skill > Anchors[upper].Skill) ++upper;
  // `upper` runs from 1 to the last index, so both anchors exist. A skill exactly on an inner
  // anchor ends the lower segment with t = 1.
  const Anchor& a = Anchors[upper - 1];
  const Anchor& b = Anchors[upper];
  const float t = (skill - a.Skill) / (b.Skill - a.Skill);
  // An extended line can fall below zero, which no time or share may do.
  return std::max(0.0f, i_Figure(a) + (i_Figure(b) - i_Figure(a)) * t);
}

float AutoPlayer::Calibration::ReactionSeconds(float i_Skill) const {
  return atSkill(i_Skill, [](const Anchor& i_Anchor) { return i_Anchor.ReactionSeconds; });
}

float AutoPlayer::Calibration::RefusedShare(float i_Skill) const {
  // The floor of 0 comes from atSkill, but an extended line can also climb past 1, so the share is
  // capped here.
  return std::min(1.0f,
                  atSkill(i_Skill, [](const Anchor& i_Anchor) { return i_Anchor.RefusedShare; }));
}

// The fallback for a shape without a time is worked out inside each anchor before interpolating,
// so one anchor may know the shape while the other uses its median.
float AutoPlayer::Calibration::DrawSeconds(eType i_Type, float i_Skill) const {
  return atSkill(i_Skill, [i_Type](const Anchor& i_Anchor) {
    if (const auto found = i_Anchor.DrawSeconds.find(i_Type); found != i_Anchor.DrawSeconds.end()) {
      return found->second;
    }
    std::vector<float> all;
    for (const auto& [type, seconds] : i_Anchor.DrawSeconds) all.push_back(seconds);
    if (all.empty()) return 1.0f;
    // Only the middle element has to be in its sorted place. With an even count the upper middle
    // is taken: 0.5, 0.8, 1.2 and 2.0 give 1.2.
    std::nth_element(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(all.size() / 2),
                     all.end());
    return all[all.size() / 2];
  });
}

// A calibration set beforehand is kept; otherwise the asset is loaded. The subscriptions keep the
// state the coroutine reads: whether a level is running, and how many verdicts have come in. They
// are made before play() starts so that it misses none.
void AutoPlayer::OnEnable() {
  if (!m_HasCalibration) SetCalibration(Calibration::Load(Engine::Assets::Main()));
  m_Subscriptions.push_back(ZandrelSDKSlim::GameManagerBase::OnLevelStarted.Subscribe(
      [this] { m_IsLevelStarted = true; }));
  m_Subscriptions.push_back(
      Managers::GameCycleManager::UpdateListeners.Subscribe([this](eGameCycleType i_Type) {
        // Leaving the mini-game phase ends the level for the player, so it draws nothing until the
        // next level start is announced.
        if (i_Type != eGameCycleType::MiniGame) m_IsLevelStarted = false;
      }));
  // Counts verdicts whatever the recognised shape is, since draw() only needs to know that its
  // stroke was answered.
  m_Subscriptions.push_back(
      Objects::ButtonGestureInput::GestureListeners.Subscribe([this](eType) { ++m_Verdicts; }));
  StartCoroutine(play());
}

// The callbacks capture `this`, so they must be released when the player is disabled.
void AutoPlayer::OnDisable() { m_Subscriptions.clear(); }

// Looks for a control to press first and for a gesture to draw second, so a popup over a running
// mini-game is answered before the drawing goes on. Each path through the loop must contain a
// wait, or the loop would spin without letting a frame pass.
Engine::Routine AutoPlayer::play() {
  while (true) {
    if (Engine::GameObject* target = visibleTapTarget()) {
      // Held as a Ref because the object may be destroyed during the reaction time; the check
      // after the wait then fails instead of touching it.
      const Engine::Ref<Engine::GameObject> seen(target);
      co_await Engine::RealSeconds(reactionTime());
      // Still there after the reaction? Then press it.
      if (seen && visibleTapTarget() == seen.Get()) co_await tap(*seen.Get());
      continue;
    }
    if (const eType asked = askedGesture(); asked != eType::None) {
      co_await draw(asked);
      continue;
    }
    co_await Engine::RealSeconds(kGlance);
  }
}

// Presses the middle of the control through the input device, so the tap takes the same way
// through the interface as a person's.
Engine::Routine AutoPlayer::tap(Engine::GameObject& i_Target) {
  Engine::Vector2 min;
  Engine::Vector2 max;
  auto* rect = i_Target.GetComponent<Engine::RectTransform>();
  if (rect == nullptr || !screenRectOf(*rect, min, max)) co_return;
  // Copied before the press, since the control may be gone by the time the listeners are told its
  // name.
  const std::string name = i_Target.name();
  const Engine::Vector2 at = (min + max) * 0.5f;
  Engine::InputDevice& device = Engine::Input::Of(world()).device();
  device.SetPointer(at, true);
  // Press and release need separate frames; set in the same frame, the release would overwrite the
  // press before the interface could read it.
  co_await Engine::NextFrame();
  device.SetPointer(at, false);
  ++m_Taps;
  TapListeners.Raise(name);
  co_await Engine::RealSeconds(kAfterTap);
}

// Waits, checks that the task still stands, picks a shape, moves the pointer along it frame by
// frame and then waits for the verdict. A return before the release counts no stroke and tells no
// listener.
Engine::Routine AutoPlayer::draw(eType i_Asked) {
  Stroke stroke;
  stroke.Asked = i_Asked;
  // Every wait of the player is in real seconds: a person lives in real time, and a clock
  // stopped by the game (time scale 0, as a tutorial's pause) must not stall the player.
  if (m_Settings.NewPlayerHesitation > 0.0f) {
    // The hesitation replaces the reaction time; the two are not added.
    stroke.Hesitated = true;
    co_await Engine::RealSeconds(m_Settings.NewPlayerHesitation);
  } else {
    co_await Engine::RealSeconds(reactionTime());
  }
  // The task may have changed meanwhile (the race ended, the stone was taken).
  if (askedGesture() != i_Asked) co_return;

  // Searched for after the wait, because the capture may have changed while the player was
  // reacting.
  Objects::ButtonGestureInput* found = capture();
  auto* zone =
      found != nullptr ? found->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
  Engine::Vector2 min;
  Engine::Vector2 max;
  if (zone == nullptr || !screenRectOf(*zone, min, max)) {
    co_await Engine::NextFrame();
    co_return;
  }
  // A mistake as often as people's strokes are refused: the shape drawn is another one.
  const bool mistake = Engine::Random::Value() < m_Calibration.RefusedShare(m_Settings.Skill);
  // The drawn shape can still equal the asked one on a mistake, when there is no other shape with
  // a template.
  stroke.Drawn = mistake ? wrongShapeFor(i_Asked) : i_Asked;
  const Data::GestureTemplatesAsset::Line* line = lineOf(stroke.Drawn);
  if (line == nullptr) {
    co_await Engine::NextFrame();
    co_return;
  }
  const Engine::Vector2 size = max - min;
  // The figure spans 55% of the zone's shorter side: in a zone of 600 by 400 pixels it is 220
  // across, which leaves room around the centre.
  const float across = 0.55f * std::min(size.x, size.y);
  DemoStroke::Style style = DemoStroke::RandomStyle((min + max) * 0.5f, across, m_Settings.Skill);
  // Replaces the duration of the random style with the calibrated one, taken for the shape really
  // drawn and not for the one asked.
  style.Seconds =
      around(m_Calibration.DrawSeconds(stroke.Drawn, m_Settings.Skill), m_Calibration.DrawSpread);
  const DemoStroke path = DemoStroke::FromLine(*line, style);
  // A finger moves in real time, whatever the game's clock does.
  const std::vector<Engine::Vector2> frames =
      path.FramePositions(Engine::Time::unscaledDeltaTime());
  Engine::InputDevice& device = Engine::Input::Of(world()).device();
  for (const Engine::Vector2& at : frames) {
    device.SetPointer(at, true);
    co_await Engine::NextFrame();
  }
  // Lifts the pointer where the stroke ended. A path without frames has no last point, so the
  // zone's corner stands in for it.
  device.SetPointer(frames.empty() ? min : frames.back(), false);
  stroke.Frames = static_cast<int>(frames.size());
  ++m_StrokesDrawn;
  StrokeListeners.Raise(stroke);
  // Comparing against a count means no flag has to be reset between strokes, and the deadline
  // keeps a stroke that gets no verdict from holding the player up for good.
  const int verdictsBefore = m_Verdicts;
  const float deadline = Engine::Time::unscaledTime() + kVerdictPatience;
  co_await Engine::Until([this, verdictsBefore, deadline] {
    return m_Verdicts > verdictsBefore || Engine::Time::unscaledTime() > deadline;
  });
}

// Returns the first control in the order of the TapTargets setting that is active, interactable
// and uncovered, so that order is the priority. Without an event system nothing can be pressed,
// and the result is null.
Engine::GameObject* AutoPlayer::visibleTapTarget() {
  const Engine::EventSystem* events = Engine::EventSystem::current();
  if (events == nullptr) return nullptr;
  // Slot i caches the object for name i, so the two lists must keep the same length and order.
  m_Targets.resize(m_Settings.TapTargets.size());
  for (size_t i = 0; i < m_Settings.TapTargets.size(); ++i) {
    // An empty slot means not found yet or destroyed since. The search takes inactive objects too,
    // so a control that is still hidden is found once and merely skipped until it shows.
    if (!m_Targets[i]) {
      // Looked up once (a control is built with its scene) and again only if it went away.
      for (Engine::RectTransform* rect : world().FindObjectsOfType<Engine::RectTransform>(true)) {
        if (rect->gameObject().name() == m_Settings.TapTargets[i]) {
          m_Targets[i] = &rect->gameObject();
          break;
        }
      }
    }
    Engine::GameObject* target = m_Targets[i].Get();
    if (target == nullptr || !target->activeInHierarchy()) continue;
    // A target without a Button component passes; only a button that is switched off is left out.
    if (const auto* button = target->GetComponent<Engine::Button>();
        button != nullptr && !button->IsInteractable()) {
      continue;
    }
    Engine::Vector2 min;
    Engine::Vector2 max;
    // The dereference holds because targets are found through their RectTransform.
    if (!screenRectOf(*target->GetComponent<Engine::RectTransform>(), min, max)) continue;
    // Seen only when it is the topmost thing under its centre (nothing covers it, no fade).
    const auto hits = events->RaycastAll((min + max) * 0.5f);
    if (hits.empty()) continue;
    // The topmost hit may be a child of the control, such as an icon on a button, so its parents
    // are climbed until the target turns up.
    for (const Engine::GameObject* g = hits.front().gameObject.Get(); g != nullptr;
         g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr) {
      if (g == target) return target;
    }
  }
  return nullptr;
}

Objects::ButtonGestureInput* AutoPlayer::capture() {
  // The only capture there is stays the first active one while it is active; with more than one,
  // an earlier one in the hierarchy may have come or woken, so look again.
  if (Objects::ButtonGestureInput* known = m_Capture.Get();
      known != nullptr && Objects::ButtonGestureInput::LiveCount() == 1 &&
      &known->world() == &world() && known->gameObject().activeInHierarchy() &&
      !known->gameObject().IsDestroying()) {
    return known;
  }
  // The result replaces the cached one even when it is null, so callers must be ready for no
  // capture at all.
  Objects::ButtonGestureInput* found = world().FindObjectOfType<Objects::ButtonGestureInput>();
  m_Capture = found;
  return found;
}

// None is the answer whenever there is nothing to draw. The order of the conditions matters: the
// contents and the cycle manager are checked for existence before they are used.
AutoPlayer::eType AutoPlayer::askedGesture() const {
  if (!m_IsLevelStarted || !m_Contents || Managers::GameCycleManager::IsInstanceNull() ||
      Managers::GameCycleManager::Instance().GameCycleType() != eGameCycleType::MiniGame) {
    return eType::None;
  }
  const MiniGameContents::InPlay inPlay = m_Contents->Current();
  return inPlay.Content != nullptr ? inPlay.Content->DemoGesture(*inPlay.MiniGame) : eType::None;
}

// Picks one of the shape's templates at random and returns its first line, or null when the shape
// has none. The pointer leads into m_Templates and is good only while those stay unchanged.
const Data::GestureTemplatesAsset::Line* AutoPlayer::lineOf(eType i_Type) const {
  for (const auto& gesture : m_Templates.gestures) {
    if (gesture.type != i_Type || gesture.templates.empty()) continue;
    const auto& shape = gesture.templates[static_cast<size_t>(
        Engine::Random::Below(static_cast<int>(gesture.templates.size())))];
    if (!shape.lines.empty()) return &shape.lines.front();
  }
  return nullptr;
}

// Picks evenly among the entries of other shapes that have a template, and falls back to the asked
// shape when there are none.
AutoPlayer::eType AutoPlayer::wrongShapeFor(eType i_Asked) const {
  std::vector<eType> others;
  for (const auto& gesture : m_Templates.gestures) {
    if (gesture.type != i_Asked && !gesture.templates.empty()) others.push_back(gesture.type);
  }
  if (others.empty()) return i_Asked;
  return others[static_cast<size_t>(Engine::Random::Below(static_cast<int>(others.size())))];
}

// Draws a new value at each call, so two reactions at the same skill differ.
float AutoPlayer::reactionTime() const {
  return around(m_Calibration.ReactionSeconds(m_Settings.Skill), m_Calibration.ReactionSpread);
}

// Turns the rectangle's opposite corners into screen points, with a null camera when the canvas
// has none. The outputs are written in either case; false means an area without width or height,
// which callers treat as not on screen.
bool AutoPlayer::screenRectOf(const Engine::RectTransform& i_Rect, Engine::Vector2& o_Min,
                              Engine::Vector2& o_Max) const {
  const Engine::Canvas* canvas = Engine::Canvas::Of(i_Rect.gameObject());
  const Engine::Camera* camera = canvas != nullptr ? canvas->eventCamera() : nullptr;
  const std::array<Engine::Vector3, 4> corners = i_Rect.GetWorldCorners();
  const Engine::Vector2 bottomLeft =
      Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const Engine::Vector2 topRight =
      Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  // Sorted per axis, so a mirrored or turned rectangle still gives a minimum below its maximum.
  o_Min = Engine::Vector2::Min(bottomLeft, topRight);
  o_Max = Engine::Vector2::Max(bottomLeft, topRight);
  return o_Max.x > o_Min.x && o_Max.y > o_Min.y;
}

}  // namespace ZR::Game::Content
