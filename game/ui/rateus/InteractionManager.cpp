// The interaction manager's hand-over to its popup.
#include "game/ui/rateus/InteractionManager.h"

#include <utility>

namespace ZandrelSDKSlim {

// Passes theme, show and close calls on to the popup it refers to, and does nothing visible when
// that reference is empty. The theme is kept here as well as in the popup, both sharing one schema
// object.
void InteractionManager::SetSelectedSchema(std::shared_ptr<const RateUsPopupSchema> i_Schema) {
  m_SelectedSchema = std::move(i_Schema);
  if (RateUsPopUp* popup = RateUsPopup.Get()) {
    // Must come before ApplySchema, which paints from the popup's own SelectedSchema.
    popup->SelectedSchema = m_SelectedSchema;
    popup->ApplySchema();
  }
}

void InteractionManager::ShowRateUsPopup() {
  if (RateUsPopUp* popup = RateUsPopup.Get()) popup->ShowRateUs();
}

void InteractionManager::CloseRateUsPopup() {
  if (RateUsPopUp* popup = RateUsPopup.Get()) popup->CloseRateUs();
}

bool InteractionManager::TryShowRateUsOnSpecificLevel(int i_LevelId,
                                                      RateUsEditor::ePopupMode i_PopupMode) {
  RateUsPopUp* popup = RateUsPopup.Get();
  // A missing popup counts as not shown.
  return popup != nullptr && popup->TryShowRateUsOnSpecificLevel(i_LevelId, i_PopupMode);
}

}  // namespace ZandrelSDKSlim
