// The demo player's ad manners.
#include "game/ads/AdsDemoViewer.h"

#include <array>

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
#include "game/ads/LocalAdNetworkHost.h"

namespace ZandrelSDKSlim {
namespace {

// Plays the part of a person facing ads: one endless coroutine, started on enable, looks for the
// ad's close control and the reward offer, and presses them through the input device. A control
// counts only when a raycast at its centre reaches it, so the viewer never presses through
// something lying on top. The two references are cached and searched for again while they are
// empty, and both the visibility test and the press aim at the centre of the same screen
// rectangle.
bool screenRectOf(const Engine::RectTransform& i_Rect, Engine::Vector2& o_Min,
                  Engine::Vector2& o_Max) {
  const Engine::Canvas* canvas = Engine::Canvas::Of(i_Rect.gameObject());
  const Engine::Camera* camera = canvas != nullptr ? canvas->eventCamera() : nullptr;
  const std::array<Engine::Vector3, 4> corners = i_Rect.GetWorldCorners();
  const Engine::Vector2 a = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const Engine::Vector2 b = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  o_Min = Engine::Vector2::Min(a, b);
  o_Max = Engine::Vector2::Max(a, b);
  // A rectangle collapsed to zero width or height has no point worth pressing, so callers treat it
  // as not there.
  return o_Max.x > o_Min.x && o_Max.y > o_Min.y;
}

}  // namespace

void AdsDemoViewer::OnEnable() { StartCoroutine(watch()); }

Engine::GameObject* AdsDemoViewer::find(const std::string& i_Name) {
  for (Engine::RectTransform* rect : world().FindObjectsOfType<Engine::RectTransform>(true)) {
    // The first match wins, so a second object of the same name is never considered.
    if (rect->gameObject().name() == i_Name) return &rect->gameObject();
  }
  return nullptr;
}

bool AdsDemoViewer::isVisible(Engine::GameObject& i_Target) const {
  if (!i_Target.activeInHierarchy()) return false;
  if (const auto* button = i_Target.GetComponent<Engine::Button>();
      button != nullptr && !button->IsInteractable()) {
    return false;
  }
  const Engine::EventSystem* events = Engine::EventSystem::current();
  const auto* rect = i_Target.GetComponent<Engine::RectTransform>();
  Engine::Vector2 min;
  Engine::Vector2 max;
  if (events == nullptr || rect == nullptr || !screenRectOf(*rect, min, max)) return false;
  const auto hits = events->RaycastAll((min + max) * 0.5f);
  if (hits.empty()) return false;
  // The topmost hit is often a child, such as a button's label, so its ancestors are walked up to
  // the target. If another window covers the control, the walk ends at the root without meeting
  // it.
  for (const Engine::GameObject* g = hits.front().gameObject.Get(); g != nullptr;
       g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr) {
    if (g == &i_Target) return true;
  }
  return false;
}

Engine::Routine AdsDemoViewer::watch() {
  bool claimSeen = false;
  while (true) {
    // Waiting at the head of the loop means that the continue below also gives up a frame and the
    // loop cannot spin.
    co_await Engine::NextFrame();
    // Looked up again only now and then while missing: a search visits the whole scene.
    if ((!m_Close || !m_Claim) && Engine::Time::frameCount() % 60 == 0) {
      if (!m_Close) m_Close = find(LocalAdNetworkHost::k_CloseName);
      if (!m_Claim) m_Claim = find(k_RewardClaimName);
    }
    if (Engine::GameObject* close = m_Close.Get(); close != nullptr && isVisible(*close)) {
      // Real time, so a game paused under the ad does not hold up the closing.
      co_await Engine::RealSeconds(ReactionSeconds);
      // The control may have vanished or been covered during the wait, so it is fetched and tested
      // afresh.
      if (Engine::GameObject* still = m_Close.Get(); still != nullptr && isVisible(*still)) {
        ++m_AdsClosed;
        co_await press(*still);
      }
      continue;
    }
    Engine::GameObject* claim = m_Claim.Get();
    const bool claimVisible = claim != nullptr && isVisible(*claim);
    // One choice per showing of the offer.
    if (claimVisible && !claimSeen) {
      // Set before the draw, so a decision not to watch also stands and is not drawn again on the
      // next frame.
      claimSeen = true;
      if (Engine::Random::Value() < WatchChance) {
        ++m_VideosChosen;
        co_await Engine::Seconds(ReactionSeconds);
        if (Engine::GameObject* still = m_Claim.Get(); still != nullptr && isVisible(*still)) {
          co_await press(*still);
        }
      }
    }
    // This tests activity, not visibility: an offer merely covered for a while is still the same
    // showing. Only its deactivation or disappearance allows a new choice.
    if (claim == nullptr || !claim->activeInHierarchy()) claimSeen = false;
  }
}

Engine::Routine AdsDemoViewer::press(Engine::GameObject& i_Target) {
  Engine::Vector2 min;
  Engine::Vector2 max;
  auto* rect = i_Target.GetComponent<Engine::RectTransform>();
  if (rect == nullptr || !screenRectOf(*rect, min, max)) co_return;
  const Engine::Vector2 at = (min + max) * 0.5f;
  Engine::InputDevice& device = Engine::Input::Of(world()).device();
  // Press and release fall on different frames, since code that reads the pointer once a frame
  // would miss a tap begun and ended within one.
  device.SetPointer(at, true);
  co_await Engine::NextFrame();
  device.SetPointer(at, false);
  // The release gets a frame of its own before the caller looks at the screen again.
  co_await Engine::NextFrame();
}

}  // namespace ZandrelSDKSlim
