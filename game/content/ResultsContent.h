// Builders of the result screens and the HUD coin counter: the object trees, components and
// wiring a designer would set up, with the numbers and captions of assets/ui/results.json. Each
// builds under a parent the caller gives (a screen root on a canvas) and returns handles to what
// a player, a screen framework or a demo driver needs to reach.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/results/ResultsScreensData.h"

namespace ZR::Game::UI {
class CoinCountText;
class LevelCompleteController;
class LevelFailController;
class ClaimPanel;
}  // namespace ZR::Game::UI

namespace ZR::Game::Content {

// One pressable control of a built screen.
struct ResultsButton {
  Engine::Ref<Engine::Button> Button;
  Engine::Ref<Engine::RectTransform> Rect;

  // Clicks it as the player would; false (and nothing happens) when it is gone, hidden or not
  // interactable.
  bool Press() const;
  // Where it is on the screen (world corners of its rectangle; canvas pixels for a screen-space
  // canvas); an empty rectangle when it is gone.
  Engine::Rect ScreenRect() const;
  bool IsVisible() const;
};

struct CoinCounterHud {
  Engine::Ref<Engine::GameObject> Root;
  Engine::Ref<UI::CoinCountText> Counter;
  Engine::Ref<Engine::Text> Text;
  // The coin the flying coins aim at and land in; the icon pops appear over it too.
  Engine::Ref<Engine::RectTransform> Icon;
};

struct LevelCompletePanel {
  // Built hidden: activating it opens the screen.
  Engine::Ref<Engine::GameObject> Root;
  Engine::Ref<UI::LevelCompleteController> Controller;
  Engine::Ref<UI::ClaimPanel> SimpleNoAdsPanel;
  Engine::Ref<UI::ClaimPanel> SimpleAdsPanel;
  Engine::Ref<UI::ClaimPanel> RewardPanel;
  ResultsButton ClaimSimpleNoAds;
  ResultsButton ClaimSimpleAds;
  ResultsButton ClaimReward;
  ResultsButton Continue;
};

struct LevelFailPanel {
  // Built hidden: activating it opens the screen.
  Engine::Ref<Engine::GameObject> Root;
  Engine::Ref<UI::LevelFailController> Controller;
  Engine::Ref<Engine::Text> PlaceText;
  Engine::Ref<Engine::GameObject> BestRankingBadge;
  ResultsButton Restart;
};

// The shipped values (ui/results.json of the asset folder). Throws Engine::AssetError naming the
// file and the field of a bad value, so a broken file stops the game at start.
UI::ResultsScreensData LoadResultsScreensData(const Engine::Assets& i_Assets);

struct GameWinPanel {
  // Built hidden: activating it opens the screen.
  Engine::Ref<Engine::GameObject> Root;
  ResultsButton PlayAgain;
};

// The coin counter, placed at the top right of the parent. Keep it the parent's last child (build
// it after the screens, or raise it) so that it and the coins flying into it draw above them.
CoinCounterHud BuildCoinCounter(Engine::GameObject& i_Parent, const UI::ResultsScreensData& i_Data);

// The level-complete screen over the whole parent; its coins fly to i_CoinTarget (the counter's
// icon; without one, claimed coins are credited at once).
LevelCompletePanel BuildLevelCompletePanel(Engine::GameObject& i_Parent,
                                           const UI::ResultsScreensData& i_Data,
                                           Engine::RectTransform* i_CoinTarget);

// The level-fail screen over the whole parent.
LevelFailPanel BuildLevelFailPanel(Engine::GameObject& i_Parent,
                                   const UI::ResultsScreensData& i_Data);

// The tournament winner's screen over the whole parent, with the control that starts the next
// tournament (a game reset that counts as no defeat).
GameWinPanel BuildGameWinPanel(Engine::GameObject& i_Parent, const UI::ResultsScreensData& i_Data);

}  // namespace ZR::Game::Content
