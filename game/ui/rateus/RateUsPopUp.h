// The rate-us popup: asks for one to five stars at the configured levels, at most once per level
// and never again once the player answered "Yes" or "No". "Later" only closes it. A five-star
// "Yes" opens the game's store page. Every answer is reported to analytics.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/ui/rateus/RateUsPopupSchema.h"

namespace ZandrelSDKSlim {

class RateUsPopUp final : public Engine::Component {
 public:
  static constexpr const char* k_RateUsLevelsBlackList = "RateUsLevelsBlackList";
  static constexpr const char* k_IsAllowedToShow = "IsAllowedToShow";
  static constexpr const char* k_StoreUrlFormat = "market://details?id={0}";

  // Editor-set references (the content builder fills them).
  Engine::Ref<Engine::Button> ButtonLater;
  Engine::Ref<Engine::Button> ButtonNo;
  Engine::Ref<Engine::Button> ButtonYes;
  // The popup's root, shown and hidden by activating it.
  Engine::Ref<Engine::GameObject> CanvasRoot;
  std::vector<std::shared_ptr<const RateUsPopupSchema>> Schemas;
  std::shared_ptr<const RateUsPopupSchema> SelectedSchema;
  bool StarsOnByDefault = false;
  Engine::Ref<Engine::Image> PanelBg;
  Engine::Ref<Engine::Image> TitleBg;
  Engine::Ref<Engine::Text> TitleText;
  // The five stars, in order, and one button per star (its index among its siblings is its star).
  std::vector<Engine::Ref<Engine::Image>> Stars;
  std::vector<Engine::Ref<Engine::Button>> StarsButtons;
  Engine::Ref<Engine::Image> YesButtonBg;
  Engine::Ref<Engine::Text> YesButtonTextColor;
  std::string Message = "This field is missing a reference.";

  // Shows the popup when this level and moment qualify; the level goes into the black list first,
  // so it never shows twice at one level.
  bool TryShowRateUsOnSpecificLevel(int i_LevelId, RateUsEditor::ePopupMode i_PopupMode);
  void ShowRateUs();
  void CloseRateUs();
  bool IsShownRateUs() const { return m_IsShownRateUs; }

  // Stars showing the lit picture; true when none shows the unlit one.
  int NumberOfStars() const;
  bool IsFiveStars() const;

  // The answers, as their buttons give them.
  void OnLaterClicked();
  void OnNoClicked();
  void OnYesClicked();
  void OnStarClicked(const Engine::Button& i_Star);

  // The theme's pictures and colours; the stars start lit or unlit as StarsOnByDefault says.
  void ApplySchema();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetStar(Engine::Image& i_Star, bool i_On) const;
  void OpenStorePage();

  bool m_IsShownRateUs = false;
  std::vector<Engine::Subscription> m_ButtonHandlers;
};

}  // namespace ZandrelSDKSlim
