// The advertising objects of the game scene.
#include "game/content/AdsContent.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsBannerBgPanel.h"
#include "game/ads/AdsDemoViewer.h"
#include "game/ads/AdsInterstitialPreview.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsTally.h"
#include "game/ads/BannerHelpManager.h"
#include "game/ads/LocalAdNetworkHost.h"
#include "game/ads/MAXBanner.h"
#include "game/ads/MAXInterstitial.h"
#include "game/ads/MAXMediation.h"
#include "game/ads/MAXRewardVideo.h"
#include "game/content/AnalyticsInterstitials.h"

namespace ZR::Game::Content {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// Above every other canvas: a full-screen ad covers the game, its screens and the fade.
constexpr int kAdsSortingOrder = 1000;
// Positions and sizes in Build are written in these units, a 720 by 1280 portrait screen, and the
// canvas scaler fits them to the real one. On a canvas 720 wide, the 640 wide banner leaves 40
// units on either side.
const Vector2 kReferenceResolution{720.0f, 1280.0f};

// Creates a child of the parent and lays it out by its anchors. With equal anchors the size is the
// object's own; with anchors apart it is added to the stretch between them, so anchors {0, 0} to
// {1, 1} with size {0, 0} fill the parent.
RectTransform& place(GameObject& i_Parent, std::string i_Name, Vector2 i_AnchorMin,
                     Vector2 i_AnchorMax, Vector2 i_Position, Vector2 i_Size) {
  GameObject& object = i_Parent.world().CreateGameObject(std::move(i_Name), &i_Parent);
  RectTransform& rect = RectTransform::Ensure(object);
  rect.SetAnchors(i_AnchorMin, i_AnchorMax);
  rect.SetSizeDelta(i_Size);
  rect.SetAnchoredPosition(i_Position);
  return rect;
}

// The label is centred on the parent's middle in a fixed 680 by 120 box, and the position is an
// offset from that middle. The reference is returned so that a caller can change the white
// default, as the banner's caption does.
Engine::Text& text(GameObject& i_Parent, std::string i_Name, Vector2 i_Position, int i_Size,
                   const std::string& i_Value) {
  RectTransform& rect =
      place(i_Parent, std::move(i_Name), {0.5f, 0.5f}, {0.5f, 0.5f}, i_Position, {680.0f, 120.0f});
  Engine::Text& label = rect.gameObject().AddComponent<Engine::Text>();
  label.SetText(i_Value);
  label.SetFontSize(i_Size);
  label.SetAlignment(Engine::TextAnchor::MiddleCenter);
  label.SetFontStyle(Engine::FontStyle::Bold);
  label.SetColor(Color::white());
  // A label lies on top of its button's image, so it stays out of raycasts and the press reaches
  // the graphic beneath it.
  label.SetRaycastTarget(false);
  return label;
}

// One anchor serves as both corners, so the button keeps its size and its position counts from
// that point of the parent. The close button, anchored at {1, 1} with position {-80, -80},
// therefore sits inward from the top right corner.
Engine::Button& button(GameObject& i_Parent, std::string i_Name, Vector2 i_Anchor,
                       Vector2 i_Position, Vector2 i_Size, Color i_Color,
                       const std::string& i_Caption) {
  RectTransform& rect = place(i_Parent, std::move(i_Name), i_Anchor, i_Anchor, i_Position, i_Size);
  rect.gameObject().AddComponent<Engine::Image>().SetColor(i_Color);
  Engine::Button& pressed = rect.gameObject().AddComponent<Engine::Button>();
  text(rect.gameObject(), "Label", {0.0f, 0.0f}, 44, i_Caption);
  return pressed;
}

}  // namespace

// Both records are read before Build needs them, so a bad value throws while the world still has
// none of the ad objects.
AdsContent::Data AdsContent::Load(const Engine::Assets& i_Assets) {
  Data data;
  data.Network = i_Assets.Load<ZandrelSDKSlim::LocalAdNetworkSettings>(
      ZandrelSDKSlim::LocalAdNetworkSettings::kAssetPath);
  data.Manager = i_Assets.Load<ZandrelSDKSlim::AdsManagerSettings>(
      ZandrelSDKSlim::AdsManagerSettings::kAssetPath);
  return data;
}

// The settings come in by value, so the loaded asset data keeps its own figures. An override that
// is not given leaves the asset's value alone.
ZandrelSDKSlim::LocalAdNetworkSettings AdsContent::WithOverrides(
    ZandrelSDKSlim::LocalAdNetworkSettings i_Settings, const Options& i_Options) {
  if (i_Options.FillRate) i_Settings.FillRate = std::clamp(*i_Options.FillRate, 0.0f, 1.0f);
  if (i_Options.LatencySeconds) {
    // A negative latency becomes 0. Setting the minimum and the maximum to the same figure leaves
    // no range to draw from: 2 seconds asked means 2 seconds for each load.
    const float latency = std::max(0.0f, *i_Options.LatencySeconds);
    i_Settings.LoadLatencyMinSeconds = latency;
    i_Settings.LoadLatencyMaxSeconds = latency;
    i_Settings.InitLatencySeconds = latency;
  }
  return i_Settings;
}

// The canvas and its views come first because the host and the manager further down are handed
// pointers to them. The order of the blocks matters for that reason.
AdsContent::Handles AdsContent::Build(Engine::World& i_World, const Data& i_Data,
                                      const Options& i_Options) {
  Handles handles;
  // With ads disabled each handle stays empty and the remote defaults are not applied, so callers
  // must check a handle before using it.
  if (!i_Options.Enabled) return handles;
  i_Data.Manager.RemoteDefaults.Apply();

  // The advertising canvas with the network's screen, the banner strip and the countdown.
  GameObject& canvasObject = i_World.CreateGameObject("AdsCanvas");
  RectTransform::Ensure(canvasObject);
  auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
  canvas.SetSortingOrder(kAdsSortingOrder);
  auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
  scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(kReferenceResolution);

  // The banner's background strip sits behind the banner, along the bottom.
  GameObject& strip =
      place(canvasObject, "BannerBgPanel", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f})
          .gameObject();
  // The pivot at the bottom middle keeps the lower edge on the screen's bottom, so height only
  // extends upwards.
  Engine::RectTransform::Ensure(strip).SetPivot({0.5f, 0.0f});
  // The panel itself has no height. What is seen is this child, 100 units high like the banner and
  // stretched over the full width.
  GameObject& stripImage =
      place(strip, "Strip", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 100.0f}).gameObject();
  Engine::RectTransform::Ensure(stripImage).SetPivot({0.5f, 0.0f});
  auto& stripPicture = stripImage.AddComponent<Engine::Image>();
  stripPicture.SetColor({0.1f, 0.1f, 0.12f, 1.0f});
  // The strip is only a backdrop, so it must not take presses meant for the game under it.
  stripPicture.SetRaycastTarget(false);
  strip.AddComponent<ZandrelSDKSlim::AdsBannerBgPanel>();

  // Made after the strip under the same canvas, so it is drawn over it. It starts hidden, and the
  // network's host receives it through the views below.
  GameObject& banner =
      place(canvasObject, "AdBanner", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {640.0f, 100.0f})
          .gameObject();
  Engine::RectTransform::Ensure(banner).SetPivot({0.5f, 0.0f});
  banner.AddComponent<Engine::Image>().SetColor(Color::white());
  text(banner, "Caption", {0.0f, 0.0f}, 40, "Ad  -  a local test banner")
      .SetColor({0.2f, 0.2f, 0.25f, 1.0f});
  banner.SetActive(false);

  // The countdown before an interstitial.
  GameObject& preview = place(canvasObject, "InterstitialPreview", {0.0f, 0.0f}, {1.0f, 1.0f},
                              {0.0f, 0.0f}, {0.0f, 0.0f})
                            .gameObject();
  // The visible part is a child of its own, so that it can be hidden while the countdown component
  // on the parent object stays active.
  GameObject& previewRoot =
      place(preview, "Root", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}).gameObject();
  previewRoot.AddComponent<Engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.6f});
  text(previewRoot, "Count", {0.0f, 0.0f}, 200, "3");
  text(previewRoot, "Caption", {0.0f, 220.0f}, 48, "Ad in");
  previewRoot.SetActive(false);
  auto& countdown = preview.AddComponent<ZandrelSDKSlim::AdsInterstitialPreview>();

  // The network's full-screen ad.
  GameObject& overlay =
      place(canvasObject, "AdOverlay", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f})
          .gameObject();
  // Alpha 1 hides the game completely, where the countdown's 0.6 only dims it.
  overlay.AddComponent<Engine::Image>().SetColor({0.08f, 0.09f, 0.16f, 1.0f});
  ZandrelSDKSlim::LocalAdNetworkHost::Views views;
  views.Overlay = &overlay;
  views.Title = &text(overlay, "Title", {0.0f, 200.0f}, 72, "Advertisement");
  views.Status = &text(overlay, "Status", {0.0f, 0.0f}, 48, "");
  // Both buttons take their names from the host's constants, so a lookup by name keeps matching if
  // a name changes there.
  views.Close = &button(overlay, ZandrelSDKSlim::LocalAdNetworkHost::k_CloseName, {1.0f, 1.0f},
                        {-80.0f, -80.0f}, {110.0f, 110.0f}, {0.85f, 0.2f, 0.2f, 1.0f}, "X");
  views.Skip = &button(overlay, ZandrelSDKSlim::LocalAdNetworkHost::k_SkipName, {0.5f, 0.0f},
                       {0.0f, 160.0f}, {360.0f, 110.0f}, {0.4f, 0.4f, 0.45f, 1.0f}, "Skip");
  views.Banner = &banner;
  // Switched off only after its children are built and their pointers stored in the views.
  overlay.SetActive(false);

  // The ads manager with its adapter and the network behind it.
  GameObject* adsObject = nullptr;
  {
    // Objects created in this block wake when the batch ends. The fields, the views and the
    // network can thus be set after a component is added and still be in place when it wakes.
    Engine::World::CreationBatch batch(i_World);
    adsObject = &i_World.CreateGameObject("AdsManager");
    GameObject& adapter = i_World.CreateGameObject("MAXMediation", adsObject);
    i_World.CreateGameObject("MAXBanner", &adapter).AddComponent<ZandrelSDKSlim::MAXBanner>();
    i_World.CreateGameObject("MAXInterstitial", &adapter)
        .AddComponent<ZandrelSDKSlim::MAXInterstitial>();
    i_World.CreateGameObject("MAXRewardVideo", &adapter)
        .AddComponent<ZandrelSDKSlim::MAXRewardVideo>();
    auto& mediation = adapter.AddComponent<ZandrelSDKSlim::MAXMediation>();
    auto& host = adsObject->AddComponent<ZandrelSDKSlim::LocalAdNetworkHost>();
    // The network has to be started before its pointer goes to the mediation a few lines below.
    host.StartNetwork(WithOverrides(i_Data.Network, i_Options), i_Options.Seed);
    host.SetCommentary(i_Options.Commentary);
    host.SetViews(views);
    mediation.SetSdk(host.Network());
    handles.Network = &host;
    auto& ads = adsObject->AddComponent<ZandrelSDKSlim::AdsManager>();
    ads.AutoShowBanner = i_Data.Manager.AutoShowBanner;
    ads.BannerDelayStart = i_Data.Manager.BannerDelayStart;
    ads.RemoteConfigTimeoutSeconds = i_Data.Manager.RemoteConfigTimeoutSeconds;
    ads.ShowInterstitialPreview = i_Data.Manager.ShowInterstitialPreview;
    ads.TriggerInterstitialsAtLevelEnd =
        i_Options.InterstitialRequests == Options::eInterstitialRequests::FromLevelEvents;
    // The bridge looks for the ads manager on its own object, so it must be added to this one. It
    // is left out when the manager follows the level events itself, as one level end would
    // otherwise ask twice.
    if (!ads.TriggerInterstitialsAtLevelEnd) adsObject->AddComponent<AnalyticsInterstitials>();
    ads.SetInterstitialPreview(&countdown);
    handles.Ads = &ads;
    handles.Tally = &adsObject->AddComponent<ZandrelSDKSlim::AdsTally>();
    adsObject->AddComponent<ZandrelSDKSlim::BannerHelpManager>();
    if (i_Options.DemoViewer) {
      auto& viewer = adsObject->AddComponent<ZandrelSDKSlim::AdsDemoViewer>();
      viewer.WatchChance = i_Data.Manager.DemoWatchChance;
      // Without an override the viewer keeps its own reaction time. The watch chance, in contrast,
      // always comes from the asset.
      if (i_Options.DemoReactionSeconds) viewer.ReactionSeconds = *i_Options.DemoReactionSeconds;
      handles.Viewer = &viewer;
    }
  }
  return handles;
}

}  // namespace ZR::Game::Content
