// The fever's manager, its link to the mini-game in play, and the bar's object tree.
#include "game/content/FeverContent.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MiniGameContents.h"

namespace ZR::Game::Content {

// Names the JSON fields that Load reads into FeverBarData; only Size carries a check, which
// refuses zero or negative on either axis.
void DescribeRecord(Engine::RecordSchema<FeverBarData>& r) {
  r.Field("Position", &FeverBarData::Position);
  r.Field("Size", &FeverBarData::Size)
      .Check([](const Engine::Vector2& s) { return s.x > 0.0f && s.y > 0.0f; },
             "the bar's width and height must be above 0");
  r.Field("BackColor", &FeverBarData::BackColor);
  r.Field("Pulse", &FeverBarData::Pulse);
}

// The handler captures this, so its subscription is held in m_Subscriptions, which OnDisable
// clears; enabling again subscribes afresh.
void FeverContent::MiniGameLink::OnEnable() {
  m_Subscriptions.push_back(Managers::FeverManager::UpdateListeners.Subscribe([this](bool i_On) {
    // Build adds the link before it calls SetContents, so the pointer is tested when the event
    // arrives, not when subscribing.
    if (!m_Contents) return;
    // Asked on every change rather than kept, because the mini-game in play changes over a session
    // and there may be none.
    const MiniGameContents::InPlay inPlay = m_Contents->Current();
    if (inPlay.Content != nullptr && inPlay.MiniGame != nullptr) {
      inPlay.Content->FeverUpdated(*inPlay.MiniGame, i_On);
    }
  }));
}

FeverContent FeverContent::Load(const Engine::Assets& i_Assets) {
  return FeverContent(i_Assets.Load<FeverBarData>(kAssetPath));
}

FeverHandles FeverContent::Build(Engine::World& i_World, Engine::Transform* i_BarParent,
                                 std::shared_ptr<const MiniGameContents> i_MiniGames) const {
  FeverHandles handles;
  Engine::GameObject& fever = i_World.CreateGameObject("Fever");
  handles.Manager = &fever.AddComponent<Managers::FeverManager>();
  fever.AddComponent<MiniGameLink>().SetContents(std::move(i_MiniGames));
  // Without a parent the manager and link still exist, but handles.Bar stays empty, so callers
  // must test it.
  if (i_BarParent == nullptr) return handles;

  // The back, the fill over it; the whole bar pulses.
  Engine::GameObject& bar = i_World.CreateGameObject("FeverBar", &i_BarParent->gameObject());
  auto& barRect = Engine::RectTransform::Ensure(bar);
  // Both anchors meet at the parent's top centre, so the size delta is the bar's full size and a
  // negative y moves it down.
  barRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  barRect.SetSizeDelta(m_Data.Size);
  barRect.SetAnchoredPosition(m_Data.Position);
  auto& back = bar.AddComponent<Engine::Image>();
  back.SetColor(m_Data.BackColor);
  back.SetRaycastTarget(false);
  Engine::GameObject& fill = i_World.CreateGameObject("Progress", &bar);
  auto& fillRect = Engine::RectTransform::Ensure(fill);
  fillRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // With stretched anchors the delta is relative to the bar: the default 520 by 34 gives a fill of
  // 512 by 26.
  fillRect.SetSizeDelta({-8.0f, -8.0f});
  auto& image = fill.AddComponent<Engine::Image>();
  image.SetType(Engine::Image::Type::Filled);
  image.SetFillMethod(Engine::Image::FillMethod::Horizontal);
  image.SetFillOrigin(0);
  image.SetFillAmount(0.0f);
  image.SetRaycastTarget(false);
  // Configured before it wakes.
  bar.SetActive(false);
  auto& progress = bar.AddComponent<UI::FeverProgress>();
  progress.SetRoot(&bar.transform());
  progress.SetProgress(&image);
  progress.SetFeverScaleAnimationData(m_Data.Pulse);
  // The component wakes here, so its root, image and pulse must be set above this line.
  bar.SetActive(true);
  handles.Bar = &progress;
  return handles;
}

}  // namespace ZR::Game::Content
