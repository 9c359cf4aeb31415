// Owns the rate-us popup for the managers' root: the session's level hooks reach the popup through
// it, and a theme chosen here is pushed into the popup.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/services/IRateUsPrompt.h"
#include "game/ui/rateus/RateUsPopUp.h"

namespace ZandrelSDKSlim {

class InteractionManager final : public Singleton<InteractionManager>, public IRateUsPrompt {
 public:
  static constexpr const char* kTypeName = "ZandrelSDKSlim.InteractionManager";

  Engine::Ref<RateUsPopUp> RateUsPopup;

  const std::shared_ptr<const RateUsPopupSchema>& SelectedSchema() const {
    return m_SelectedSchema;
  }
  // Chooses the theme and repaints the popup with it.
  void SetSelectedSchema(std::shared_ptr<const RateUsPopupSchema> i_Schema);

  void ShowRateUsPopup();
  void CloseRateUsPopup();
  bool TryShowRateUsOnSpecificLevel(int i_LevelId, RateUsEditor::ePopupMode i_PopupMode) override;

 private:
  std::shared_ptr<const RateUsPopupSchema> m_SelectedSchema;
};

}  // namespace ZandrelSDKSlim
