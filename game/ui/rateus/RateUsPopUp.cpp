// The rate-us popup's show rule, its stars and its answers.
#include "game/ui/rateus/RateUsPopUp.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AnalyticsManager.h"

namespace ZandrelSDKSlim {
namespace {

using ZR::Game::Managers::AnalyticsManager;

// Decides whether the rate-us popup opens at a level, paints it from the selected schema and
// handles its answers. TryShowRateUsOnSpecificLevel checks the settings and two saved values, a
// blacklist of levels and a permission flag, before it calls ShowRateUs. OnEnable paints and wires
// the buttons, and OnDisable unwires them. The rating is held only in the stars' sprites: star
// clicks set them, and OnYesClicked reads them back.
std::string BlackListEntry(int i_LevelId) { return "_" + std::to_string(i_LevelId) + "_"; }

AnalyticsManager* Analytics() {
  return AnalyticsManager::IsInstanceNull() ? nullptr : &AnalyticsManager::Instance();
}

}  // namespace

bool RateUsPopUp::TryShowRateUsOnSpecificLevel(int i_LevelId,
                                               RateUsEditor::ePopupMode i_PopupMode) {
  // Cleared first, so every early return below leaves it false.
  m_IsShownRateUs = false;
  const GameSettings* settings = GameSettings::Instance();
  if (settings == nullptr) return false;
  const RateUsEditor& rules = settings->RateUs;
  if (!rules.IsRateUsEnabled || i_PopupMode != rules.RateUsPopupMode) return false;
  if (std::find(rules.RateUsLevels.begin(), rules.RateUsLevels.end(), i_LevelId) ==
      rules.RateUsLevels.end()) {
    return false;
  }
  // Delimited entries: level 1 is "_1_", which "_11_" does not contain.
  const std::string blackList = Engine::PlayerPrefs::GetString(k_RateUsLevelsBlackList);
  if (blackList.find(BlackListEntry(i_LevelId)) != std::string::npos) return false;
  if (Engine::PlayerPrefs::GetInt(k_IsAllowedToShow, 1) != 1) return false;
  // Saved when the popup is shown, whatever the answer will be, so a level asks only once. With
  // "_3_" stored, showing at level 7 makes it "_3__7_".
  Engine::PlayerPrefs::SetString(k_RateUsLevelsBlackList, blackList + BlackListEntry(i_LevelId));
  ShowRateUs();
  m_IsShownRateUs = true;
  return m_IsShownRateUs;
}

// Checks no rule and records nothing, so a direct call opens the popup even at a blacklisted
// level.
void RateUsPopUp::ShowRateUs() {
  if (Engine::GameObject* root = CanvasRoot.Get()) root->SetActive(true);
}

void RateUsPopUp::CloseRateUs() {
  if (Engine::GameObject* root = CanvasRoot.Get()) root->SetActive(false);
}

// Compares each sprite with the current schema's StarOn, so the stars must have been painted from
// that same schema.
int RateUsPopUp::NumberOfStars() const {
  if (!SelectedSchema) return 0;
  return static_cast<int>(std::count_if(Stars.begin(), Stars.end(), [&](const auto& i_Star) {
    return i_Star && i_Star->sprite() == SelectedSchema->StarOn;
  }));
}

// Looks for an unlit star instead of counting lit ones; unset stars are passed over.
bool RateUsPopUp::IsFiveStars() const {
  if (!SelectedSchema) return false;
  return std::none_of(Stars.begin(), Stars.end(), [&](const auto& i_Star) {
    return i_Star && i_Star->sprite() == SelectedSchema->StarOff;
  });
}

void RateUsPopUp::OnEnable() {
  // Runs on each enabling, so a rating left from the last time goes back to the default stars.
  ApplySchema();
  Engine::Ref<RateUsPopUp> self(this);
  auto wire = [&](const Engine::Ref<Engine::Button>& i_Button, void (RateUsPopUp::*i_Handler)()) {
    if (Engine::Button* button = i_Button.Get()) {
      m_ButtonHandlers.push_back(button->onClick.Subscribe([self, i_Handler] {
        if (RateUsPopUp* live = self.Get()) (live->*i_Handler)();
      }));
    }
  };
  wire(ButtonLater, &RateUsPopUp::OnLaterClicked);
  wire(ButtonNo, &RateUsPopUp::OnNoClicked);
  wire(ButtonYes, &RateUsPopUp::OnYesClicked);
  for (const Engine::Ref<Engine::Button>& star : StarsButtons) {
    if (Engine::Button* button = star.Get()) {
      Engine::Ref<Engine::Button> bound = star;
      // No subscription is kept for a star's handler, so OnDisable has to clear the button's whole
      // list.
      button->onClick.Add([self, bound] {
        RateUsPopUp* live = self.Get();
        const Engine::Button* clicked = bound.Get();
        if (live != nullptr && clicked != nullptr) live->OnStarClicked(*clicked);
      });
    }
  }
  // With the stars unlit at first, Yes stays disabled until OnStarClicked enables it.
  if (!StarsOnByDefault) {
    if (Engine::Button* yes = ButtonYes.Get()) yes->SetInteractable(false);
  }
}

void RateUsPopUp::OnDisable() {
  m_ButtonHandlers.clear();
  for (const Engine::Ref<Engine::Button>& star : StarsButtons) {
    // Removes every handler on the star's button, not just the one added here; without it the next
    // OnEnable would add a second one.
    if (Engine::Button* button = star.Get()) button->onClick.Clear();
  }
}

// The sprite carries the star's state for NumberOfStars and IsFiveStars; the tint is only for
// show.
void RateUsPopUp::SetStar(Engine::Image& i_Star, bool i_On) const {
  if (!SelectedSchema) return;
  i_Star.SetSprite(i_On ? SelectedSchema->StarOn : SelectedSchema->StarOff);
  i_Star.SetColor(i_On ? SelectedSchema->StarOnTint : SelectedSchema->StarOffTint);
}

// Also resets the stars to StarsOnByDefault, so a theme changed while the popup is open drops the
// chosen rating. Without a schema the old look stays.
void RateUsPopUp::ApplySchema() {
  if (!SelectedSchema) return;
  const RateUsPopupSchema& schema = *SelectedSchema;
  auto paint = [](const Engine::Ref<Engine::Image>& i_Image,
                  const std::shared_ptr<const Engine::Sprite>& i_Sprite, Engine::Color i_Tint) {
    if (Engine::Image* image = i_Image.Get()) {
      image->SetSprite(i_Sprite);
      image->SetColor(i_Tint);
    }
  };
  paint(PanelBg, schema.PanelBg, schema.PanelBgTint);
  paint(TitleBg, schema.TitleBg, schema.TitleBgTint);
  paint(YesButtonBg, schema.YesButtonBg, schema.YesButtonBgTint);
  if (Engine::Text* title = TitleText.Get()) title->SetColor(schema.TitleTextColor);
  if (Engine::Text* label = YesButtonTextColor.Get()) label->SetColor(schema.YesButtonTextColor);
  for (const Engine::Ref<Engine::Image>& star : Stars) {
    if (Engine::Image* image = star.Get()) SetStar(*image, StarsOnByDefault);
  }
}

void RateUsPopUp::OnStarClicked(const Engine::Button& i_Star) {
  if (Engine::Button* yes = ButtonYes.Get()) yes->SetInteractable(true);
  // The button's place under its parent serves as an index into Stars, so both must have the same
  // order. A click on the third star gives 2 and lights stars 0, 1 and 2.
  const std::size_t chosen = i_Star.gameObject().GetSiblingIndex();
  for (std::size_t i = 0; i < Stars.size(); ++i) {
    if (Engine::Image* image = Stars[i].Get()) SetStar(*image, i <= chosen);
  }
}

// Leaves the permission flag alone, so another listed level can still ask.
void RateUsPopUp::OnLaterClicked() {
  if (AnalyticsManager* analytics = Analytics()) analytics->LogRateUsEvent("Later");
  CloseRateUs();
}

void RateUsPopUp::OnNoClicked() {
  // TryShowRateUsOnSpecificLevel refuses every level while this is 0.
  Engine::PlayerPrefs::SetInt(k_IsAllowedToShow, 0);
  if (AnalyticsManager* analytics = Analytics()) analytics->LogRateUsEvent("No");
  CloseRateUs();
}

void RateUsPopUp::OnYesClicked() {
  Engine::PlayerPrefs::SetInt(k_IsAllowedToShow, 0);
  if (AnalyticsManager* analytics = Analytics()) {
    analytics->LogRateUsEvent("Yes", NumberOfStars());
  }
  // A lower rating is only logged: three lit stars out of five send 3 and close the popup without
  // opening the store.
  if (IsFiveStars()) OpenStorePage();
  CloseRateUs();
}

void RateUsPopUp::OpenStorePage() {
  const GameSettings* settings = GameSettings::Instance();
  const std::string storeId = settings != nullptr ? settings->Analytics.GooglePlayId : "";
  if (storeId.empty()) return;
  std::string url = k_StoreUrlFormat;
  // The format must contain "{0}", since replacing at a position that was not found throws.
  url.replace(url.find("{0}"), 3, storeId);
  Engine::Application::OpenURL(url);
  if (AnalyticsManager* analytics = Analytics()) {
    analytics->LogEvent("OpenStoreURL", storeId, "None", 0);
  }
}

}  // namespace ZandrelSDKSlim
