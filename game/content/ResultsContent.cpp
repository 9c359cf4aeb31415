// The result screens and the coin counter as object trees.
#include "game/content/ResultsContent.h"

#include <string>
#include <utility>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/ui/results/ButtonRestart.h"
#include "game/ui/results/ClaimPanel.h"
#include "game/ui/results/CoinCountText.h"
#include "game/ui/results/CoinEarnIcon.h"
#include "game/ui/results/LevelCompleteController.h"
#include "game/ui/results/LevelFailController.h"

namespace ZR::Game::Content {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace Tw = Engine::Tweening;

// Serves as the dark backdrop of the screens and the counter, and as the text colour on the gold
// badge.
const Color kDim{0.05f, 0.06f, 0.12f, 0.85f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kGreen{0.22f, 0.75f, 0.32f, 1.0f};
const Color kBlue{0.2f, 0.45f, 0.95f, 1.0f};
const Color kGrey{0.45f, 0.47f, 0.52f, 1.0f};
const Color kGold{1.0f, 0.78f, 0.1f, 1.0f};
const Color kRed{0.9f, 0.25f, 0.25f, 1.0f};

// A child rectangle anchored at one point of the parent.
RectTransform& Place(GameObject& i_Parent, std::string i_Name, Vector2 i_Anchor, Vector2 i_Position,
                     Vector2 i_Size) {
  GameObject& object = i_Parent.world().CreateGameObject(std::move(i_Name), &i_Parent);
  RectTransform& rect = RectTransform::Ensure(object);
  // With both anchors on the same point the size delta is the rectangle's real size, and the
  // position is counted from that point of the parent.
  rect.SetAnchors(i_Anchor, i_Anchor);
  rect.SetSizeDelta(i_Size);
  rect.SetAnchoredPosition(i_Position);
  return rect;
}

// A child filling the whole parent.
RectTransform& Fill(GameObject& i_Parent, std::string i_Name) {
  GameObject& object = i_Parent.world().CreateGameObject(std::move(i_Name), &i_Parent);
  RectTransform& rect = RectTransform::Ensure(object);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The size delta is measured against the stretched anchors, so zero means exactly the parent's
  // size: under a 520 by 170 button the label is 520 by 170 too.
  rect.SetSizeDelta({0.0f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

Engine::Text& Caption(GameObject& i_Object, const std::string& i_Text, int i_Size, Color i_Color) {
  Engine::Text& text = i_Object.AddComponent<Engine::Text>();
  text.SetText(i_Text);
  text.SetFontSize(i_Size);
  text.SetAlignment(Engine::TextAnchor::MiddleCenter);
  text.SetFontStyle(Engine::FontStyle::Bold);
  text.SetColor(i_Color);
  // Labels lie over their buttons, so they must let the taps through.
  text.SetRaycastTarget(false);
  return text;
}

Engine::Text& Label(GameObject& i_Parent, std::string i_Name, const std::string& i_Text,
                    Vector2 i_Position, Vector2 i_Size, int i_FontSize, Color i_Color = kWhite) {
  RectTransform& rect = Place(i_Parent, std::move(i_Name), {0.5f, 0.5f}, i_Position, i_Size);
  return Caption(rect.gameObject(), i_Text, i_FontSize, i_Color);
}

// A coloured button with its own label as a child; the label is returned through o_Label.
ResultsButton MakeButton(GameObject& i_Parent, std::string i_Name, Vector2 i_Anchor,
                         Vector2 i_Position, Vector2 i_Size, Color i_Color,
                         const std::string& i_Caption, int i_FontSize,
                         Engine::Text** o_Label = nullptr) {
  RectTransform& rect = Place(i_Parent, std::move(i_Name), i_Anchor, i_Position, i_Size);
  rect.gameObject().AddComponent<Engine::Image>().SetColor(i_Color);
  Engine::Button& button = rect.gameObject().AddComponent<Engine::Button>();
  RectTransform& labelRect = Fill(rect.gameObject(), "Label");
  Engine::Text& label = Caption(labelRect.gameObject(), i_Caption, i_FontSize, kWhite);
  // Callers that rewrite the label later, such as the claim panels, ask for it here; the others
  // leave o_Label null.
  if (o_Label != nullptr) *o_Label = &label;
  return ResultsButton{Engine::Ref<Engine::Button>(button), Engine::Ref<RectTransform>(rect)};
}

// A flying coin: a gold disc that carries its share of a claim.
Engine::Prefab CoinEarnPrefab(float i_Size) {
  return Engine::Prefab("CoinEarnIcon", [i_Size](GameObject& root) {
    RectTransform& rect = RectTransform::Ensure(root);
    rect.SetSizeDelta({i_Size, i_Size});
    Engine::Image& image = root.AddComponent<Engine::Image>();
    image.SetColor(kGold);
    // The coins fly over the screen's buttons and must not catch taps meant for them.
    image.SetRaycastTarget(false);
    root.AddComponent<UI::CoinEarnIcon>();
  });
}

// The icon pop over the counter: a ring of light that grows and fades, then goes.
Engine::Prefab IconPopPrefab(const UI::CoinIconPopData& i_Pop, float i_Size) {
  // The data and size are copied into the builder, because pops are created long after
  // BuildCoinCounter has returned.
  return Engine::Prefab("CoinIconPop", [i_Pop, i_Size](GameObject& root) {
    RectTransform& rect = RectTransform::Ensure(root);
    rect.SetSizeDelta({i_Size, i_Size});
    Engine::Image& image = root.AddComponent<Engine::Image>();
    image.SetColor(i_Pop.Color);
    image.SetRaycastTarget(false);
    // A ref instead of a pointer: the object may be destroyed with its screen while the sequence
    // still runs, and the ref then turns up empty.
    Engine::Ref<GameObject> self(root);
    Tw::Sequence pop = Tw::TweenSystem::Of(root.world()).CreateSequence();
    // Join starts the fade together with the scaling, so the whole pop lasts i_Pop.Time and not
    // twice that.
    pop.Append(Tw::ScaleTo(root.transform(), i_Pop.Scale, i_Pop.Time).SetEase(Tw::Ease::OutQuad))
        .Join(Tw::Fade(image, 0.0f, i_Pop.Time));
    // The predicate tells whether the object still lives, and the completion looks it up again
    // before destroying it, so a pop that is already gone is not touched.
    pop.SetTarget(&root.transform(), [self] { return static_cast<bool>(self); }).OnComplete([self] {
      if (GameObject* live = self.Get()) live->world().Destroy(live);
    });
  });
}

// Connects a button's click to a method of a component. A ref to a missing button is skipped
// without an error.
template <class C>
void Wire(const ResultsButton& i_Button, Engine::Ref<C> i_Target, void (C::*i_Handler)()) {
  Engine::Button* button = i_Button.Button.Get();
  if (button == nullptr) return;
  // Like a handler set in the editor, the wiring lives as long as the button.
  button->onClick.Add([i_Target, i_Handler] {
    // The target is looked up at each click, so a button that outlives its controller does
    // nothing.
    if (C* target = i_Target.Get()) (target->*i_Handler)();
  });
}

}  // namespace

// Clicks the button from code under the conditions a player would need: it exists, is active and
// enabled, and is interactable. True means only that the click was sent, not that its handler did
// anything. The button is not used after Click, as a handler may take the screen down.
bool ResultsButton::Press() const {
  Engine::Button* button = Button.Get();
  if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
  button->Click();
  return true;
}

Engine::Rect ResultsButton::ScreenRect() const {
  const RectTransform* rect = Rect.Get();
  if (rect == nullptr) return Engine::Rect::zero();
  // Corner 0 is the lower left and corner 2 the upper right, so together they give the minimum and
  // maximum. A button that no longer exists yields a zero rectangle.
  const auto corners = rect->GetWorldCorners();
  return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// Looser than Press: a button that is shown but not interactable is visible, yet Press on it
// returns false.
bool ResultsButton::IsVisible() const {
  const Engine::Button* button = Button.Get();
  return button != nullptr && button->gameObject().activeInHierarchy();
}

UI::ResultsScreensData LoadResultsScreensData(const Engine::Assets& i_Assets) {
  return i_Assets.Load<UI::ResultsScreensData>(UI::ResultsScreensData::kAssetPath);
}

// The layout follows the icon's size. An icon of 64 makes the box 88 high, with the icon from 12
// to 76 and the number from 94 to 254 of the 260 width. A larger icon therefore leaves less room
// for the number.
CoinCounterHud BuildCoinCounter(GameObject& i_Parent, const UI::ResultsScreensData& i_Data) {
  const UI::CoinCounterData& data = i_Data.CoinCounter;
  const float icon = data.IconSize;
  // Anchored at the parent's upper right corner: 150 to the left, less half the width of 260,
  // leaves a margin of 20.
  RectTransform& root =
      Place(i_Parent, "CoinCounter", {1.0f, 1.0f}, {-150.0f, -70.0f}, {260.0f, icon + 24.0f});
  root.gameObject().AddComponent<Engine::Image>().SetColor(kDim);

  RectTransform& iconRect =
      Place(root.gameObject(), "CoinIcon", {0.0f, 0.5f}, {icon * 0.5f + 12.0f, 0.0f}, {icon, icon});
  Engine::Image& coin = iconRect.gameObject().AddComponent<Engine::Image>();
  coin.SetColor(data.CoinColor);
  coin.SetRaycastTarget(false);

  RectTransform& countRect =
      Place(root.gameObject(), "CoinCount", {1.0f, 0.5f}, {-(260.0f - icon - 24.0f) * 0.5f, 0.0f},
            {260.0f - icon - 36.0f, icon});
  // The zero only stands in until Refresh below.
  Engine::Text& text = Caption(countRect.gameObject(), "0", 56, kWhite);

  // The counter wakes on being added: its fields are set before it can be used.
  UI::CoinCountText& counter = countRect.gameObject().AddComponent<UI::CoinCountText>();
  counter.m_CoinText = &text;
  counter.m_Animation = data.Animation;
  // The pop has the icon's size and is parented to it, so it grows from the coin itself.
  counter.m_IconAnimationData.Prefab = IconPopPrefab(data.IconPop, icon);
  counter.m_IconAnimationData.Parent = &iconRect.transform();
  counter.m_IconAnimationData.MaxTimeSpawn = data.IconPop.MaxTimeSpawn;
  // The counter woke before it had a text to write to, so it is refreshed once its fields are in
  // place.
  counter.Refresh();

  return CoinCounterHud{Engine::Ref<GameObject>(root.gameObject()),
                        Engine::Ref<UI::CoinCountText>(counter), Engine::Ref<Engine::Text>(text),
                        Engine::Ref<RectTransform>(iconRect)};
}

// Both menus, with and without a video, are built in full and laid over the same area; the
// controller gets both and needs only one of them at a time. i_CoinTarget is where claimed coins
// fly to, normally the counter's icon, and may be null.
LevelCompletePanel BuildLevelCompletePanel(GameObject& i_Parent,
                                           const UI::ResultsScreensData& i_Data,
                                           RectTransform* i_CoinTarget) {
  const UI::LevelCompleteScreenData& data = i_Data.LevelComplete;
  RectTransform& root = Fill(i_Parent, "LevelComplete");
  GameObject& screen = root.gameObject();
  // Hidden before anything wakes: showing it is what opens the screen.
  screen.SetActive(false);
  screen.AddComponent<Engine::Image>().SetColor(kDim);
  Label(screen, "Title", data.Title, {0.0f, 380.0f}, {680.0f, 140.0f}, 80, kGold);

  LevelCompletePanel panel;
  panel.Root = &screen;
  // The screen is still inactive, so the controller does not wake until its fields, some of them
  // set much further down, are complete.
  auto& controller = screen.AddComponent<UI::LevelCompleteController>();
  panel.Controller = &controller;

  // One coin prefab serves all three claim panels.
  Engine::Prefab coin = CoinEarnPrefab(data.CoinSize);
  // Without a target the claim panels get a null one, not the address of something else.
  Engine::Transform* target = i_CoinTarget ? &i_CoinTarget->transform() : nullptr;
  // Puts the claim panel on the button's own object, so the coins start from the button that was
  // pressed. The button has to be built first, as its ref is followed without a check.
  auto makePanel = [&](const ResultsButton& button, Engine::Text* label) -> UI::ClaimPanel& {
    GameObject& object = button.Button->gameObject();
    UI::ClaimPanel& claim = object.AddComponent<UI::ClaimPanel>();
    claim.m_CoinEarnPrefab = coin;
    claim.m_SpawnPosition = &object.transform();
    claim.m_CoinEarnTargetPosition = target;
    claim.m_Text = label;
    return claim;
  };

  // With a video ready: the video offer with its multiplier, and later the plain claim beside it.
  GameObject& ads = Fill(screen, "AdsMenu").gameObject();
  // MakeButton fills this in. The button starts with an empty caption because its text belongs to
  // the claim panel, which receives the label as m_Text.
  Engine::Text* rewardLabel = nullptr;
  panel.ClaimReward = MakeButton(ads, "ClaimReward", {0.5f, 0.5f}, {0.0f, 60.0f}, {520.0f, 170.0f},
                                 kGreen, "", 72, &rewardLabel);
  panel.RewardPanel = &makePanel(panel.ClaimReward, rewardLabel);
  // The caption stands right on top of the button: the button's upper edge is 85 above its middle,
  // and a 60 high caption centred at 115 runs from 85 to 145.
  Label(panel.ClaimReward.Button->gameObject(), "Caption", data.RewardCaption, {0.0f, 115.0f},
        {520.0f, 60.0f}, 40);
  // Placed by the button's upper right corner, which lies at 260, 145. It is empty here; the
  // controller holds it as m_TextX.
  Engine::Text& textX = Label(ads, "TextX", "", {250.0f, 160.0f}, {140.0f, 90.0f}, 60, kGold);
  controller.m_TextX = &textX;

  Engine::Text* simpleAdsLabel = nullptr;
  panel.ClaimSimpleAds = MakeButton(ads, "ClaimSimpleAds", {0.5f, 0.5f}, {0.0f, -170.0f},
                                    {400.0f, 110.0f}, kGrey, "", 48, &simpleAdsLabel);
  panel.SimpleAdsPanel = &makePanel(panel.ClaimSimpleAds, simpleAdsLabel);

  // Without one: the plain claim alone.
  GameObject& noAds = Fill(screen, "NoAdsMenu").gameObject();
  Engine::Text* simpleLabel = nullptr;
  panel.ClaimSimpleNoAds = MakeButton(noAds, "ClaimSimpleNoAds", {0.5f, 0.5f}, {0.0f, 0.0f},
                                      {480.0f, 160.0f}, kBlue, "", 72, &simpleLabel);
  panel.SimpleNoAdsPanel = &makePanel(panel.ClaimSimpleNoAds, simpleLabel);
  Label(panel.ClaimSimpleNoAds.Button->gameObject(), "Caption", data.ClaimCaption, {0.0f, 110.0f},
        {480.0f, 56.0f}, 40);

  // A child of the screen and not of either menu, so switching the menus leaves it alone. It hangs
  // from the bottom edge, while the menus' buttons are placed from the middle.
  panel.Continue = MakeButton(screen, "Continue", {0.5f, 0.0f}, {0.0f, 160.0f}, {400.0f, 110.0f},
                              kGrey, data.ContinueCaption, 48);

  // The controller gets the same objects the returned panel refers to, so a caller holding the
  // panel sees what the controller changes.
  controller.m_ClaimPanelSimpleNoAds = panel.SimpleNoAdsPanel;
  controller.m_ClaimPanelSimpleAds = panel.SimpleAdsPanel;
  controller.m_ClaimPanelReward = panel.RewardPanel;
  controller.m_AdsMenu = &ads;
  controller.m_NoAdsMenu = &noAds;
  controller.m_Continue = &panel.Continue.Button->gameObject();

  // All four clicks go to the one controller through this ref; after the screen is destroyed they
  // find nothing and do nothing.
  Engine::Ref<UI::LevelCompleteController> ref(controller);
  Wire(panel.ClaimSimpleNoAds, ref, &UI::LevelCompleteController::ClaimSimpleNoAdsDown);
  Wire(panel.ClaimSimpleAds, ref, &UI::LevelCompleteController::ClaimSimpleAdsDown);
  Wire(panel.ClaimReward, ref, &UI::LevelCompleteController::ClaimRewardDown);
  Wire(panel.Continue, ref, &UI::LevelCompleteController::ContinueGame);
  return panel;
}

// Needs no Wire call: the restart button carries its own ButtonRestart component, and the
// controller deals only with the place text and the badge.
LevelFailPanel BuildLevelFailPanel(GameObject& i_Parent, const UI::ResultsScreensData& i_Data) {
  const UI::LevelFailScreenData& data = i_Data.LevelFail;
  RectTransform& root = Fill(i_Parent, "LevelFail");
  GameObject& screen = root.gameObject();
  // Switched off before any component is added, so that nothing wakes while the screen is half
  // built.
  screen.SetActive(false);
  screen.AddComponent<Engine::Image>().SetColor(kDim);
  Label(screen, "Title", data.Title, {0.0f, 380.0f}, {680.0f, 140.0f}, 80, kRed);

  LevelFailPanel panel;
  panel.Root = &screen;
  // The place text starts with the format; the screen fills the place in when it opens.
  Engine::Text& place =
      Label(screen, "Place", data.PlaceFormat, {0.0f, 150.0f}, {680.0f, 120.0f}, 64);
  panel.PlaceText = &place;

  RectTransform& badge = Place(screen, "BestRanking", {0.5f, 0.5f}, {0.0f, 20.0f}, {360.0f, 90.0f});
  badge.gameObject().AddComponent<Engine::Image>().SetColor(kGold);
  Caption(Fill(badge.gameObject(), "Label").gameObject(), data.BestRankingCaption, 48, kDim);
  // The badge starts hidden, so it stays out of sight on an opened screen unless something turns
  // it on; the controller holds it as m_BestRanking.
  badge.gameObject().SetActive(false);
  panel.BestRankingBadge = &badge.gameObject();

  panel.Restart = MakeButton(screen, "Restart", {0.5f, 0.0f}, {0.0f, 220.0f}, {460.0f, 150.0f},
                             kGreen, data.RestartCaption, 64);
  auto& restart = panel.Restart.Button->gameObject().AddComponent<UI::ButtonRestart>();
  // Whether restarting from here counts as a failed level is the data's choice, unlike on the win
  // screen, where it is fixed to false.
  restart.m_SetLevelFail = data.SetLevelFail;

  auto& controller = screen.AddComponent<UI::LevelFailController>();
  controller.m_TextPlace = &place;
  controller.m_BestRanking = &badge.gameObject();
  panel.Controller = &controller;
  return panel;
}

// The simplest of the three screens: a title and one button, with no controller and no backdrop
// image of its own.
GameWinPanel BuildGameWinPanel(GameObject& i_Parent, const UI::ResultsScreensData& i_Data) {
  const UI::GameWinScreenData& data = i_Data.GameWin;
  RectTransform& root = Fill(i_Parent, "GameWin");
  GameObject& screen = root.gameObject();
  screen.SetActive(false);
  Label(screen, "Title", data.Title, {0.0f, 380.0f}, {680.0f, 160.0f}, 96, kGold);
  GameWinPanel panel;
  panel.Root = &screen;
  // A new tournament: the game is reset, which is no defeat.
  panel.PlayAgain = MakeButton(screen, "PlayAgain", {0.5f, 0.0f}, {0.0f, 220.0f}, {460.0f, 150.0f},
                               kGreen, data.PlayAgainCaption, 64);
  panel.PlayAgain.Button->gameObject().AddComponent<UI::ButtonRestart>().m_SetLevelFail = false;
  return panel;
}

}  // namespace ZR::Game::Content
