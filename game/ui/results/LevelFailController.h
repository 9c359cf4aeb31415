// The level-fail screen: shows the player's place in the tournament and, the first time a new
// best place is shown, a best-ranking badge.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ZR::Game::UI {

class LevelFailController final : public Engine::Component {
 public:
  // The preference key of the best place the screen last remembered, and its default.
  static constexpr const char* k_OldBestRankingKey = "m_OldBestRanking";
  static constexpr int k_OldBestRankingDefault = 999;

  // Editor-set: the place text, whose first content is the format (one "{0}" for the place), and
  // the badge.
  Engine::Ref<Engine::Text> m_TextPlace;
  Engine::Ref<Engine::GameObject> m_BestRanking;

  // The stored best place this screen last showed.
  static int m_OldBestRanking();
  static void SetOldBestRanking(int i_Value);

 protected:
  void OnEnable() override;

 private:
  // Captured from the place text the first time the screen opens.
  std::optional<std::string> m_PlaceFormat;
};

}  // namespace ZR::Game::UI
