// Which picture an icon shows.
#include "game/ui/roulette/MiniGameIcon.h"

namespace ZR::Game::UI {

// An icon stores no type of its own: setting one switches the pictures on or off, and reading it
// back scans those same flags, the first active entry winning.
MiniGameIcon::eMiniGameType MiniGameIcon::MiniGameType() const {
  for (const IconData& icon : m_IconsData) {
    if (icon.Picture && icon.Picture->activeSelf()) return icon.MiniGameType;
  }
  return eMiniGameType::Running;
}

void MiniGameIcon::SetMiniGameType(eMiniGameType i_Type) {
  for (const IconData& icon : m_IconsData) {
    if (icon.Picture) icon.Picture->SetActive(icon.MiniGameType == i_Type);
  }
}

}  // namespace ZR::Game::UI
