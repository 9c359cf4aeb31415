// The whole game scene, put together as the editor would have it: the managers object with every
// manager in its start-up order, the level root (the lobby and each mini-game live under it), the
// world camera, the light and background, the canvas with its event system, the screens, the
// drawing zone (capture, recognizer, trail) and the full-screen fade on top; optionally the demo
// player and the running commentary. The templates and values come from the asset folder, read
// when the scene is made, so a broken asset stops the game before anything starts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/content/AdsContent.h"
#include "game/content/AnalyticsContent.h"
#include "game/content/CameraContent.h"
#include "game/content/CharacterContent.h"
#include "game/content/FeverContent.h"
#include "game/content/LobbyContent.h"
#include "game/content/MiniGameContents.h"
#include "game/content/PraiseContent.h"
#include "game/content/RateUsContent.h"
#include "game/content/ResultsContent.h"
#include "game/content/ScreensContent.h"
#include "game/content/TournamentCommentator.h"
#include "game/content/TutorialContent.h"
#include "game/content/UtilitiesContent.h"
#include "game/gestures/GestureTemplatesAsset.h"

namespace Engine {
class Assets;
class Camera;
class Canvas;
class World;
}  // namespace Engine

namespace ZR::Game::Objects {
class ButtonGestureInput;
}

namespace ZR::Game::Content {

class AutoPlayer;

class GameScene final {
 public:
  struct Options {
    // The demo player plays with this skill (0 … 1); nobody plays without it.
    std::optional<float> AutoPlaySkill;
    // Where the commentary goes; no commentator without it.
    TournamentCommentator::Sink Commentary;
    // Verdicts one frame after each lift (see ButtonGestureInput), so the same seed replays the
    // same session; a windowed game leaves it off.
    bool IsReplayable = false;
    // The ads: on or off, and the local ad network's behaviour for this run. The demo player's ad
    // manners come with the demo player; the commentary and the seed are the session's unless
    // set here.
    AdsContent::Options Ads;
  };

  struct Handles {
    Engine::Ref<Engine::Camera> WorldCamera;
    Engine::Ref<Engine::Camera> UICamera;
    Engine::Ref<Engine::Canvas> Canvas;
    Engine::Ref<Objects::ButtonGestureInput> Capture;
    Engine::Ref<AutoPlayer> Player;
    Engine::Ref<TournamentCommentator> Commentator;
    ScreensHandles Screens;
    LevelCompletePanel LevelComplete;
    LevelFailPanel LevelFail;
    GameWinPanel GameWin;
    CoinCounterHud Coins;
    // The built mini-games the scene was made with.
    std::shared_ptr<const MiniGameContents> MiniGames;
    RateUsHandles RateUs;
    CameraRigHandles Camera;
    FeverHandles Fever;
    TutorialHandles Tutorial;
    UtilitiesHandles Utilities;
    // Empty when the ads are off.
    AdsContent::Handles Ads;
  };

  // The pictures of a coin (the counter's icon and the flying coins) and of the glow that pops
  // over the counter as they land; the front end draws them.
  static constexpr const char* kCoinTexture = "coin";
  static constexpr const char* kCoinGlowTexture = "coin_glow";

  // The controls the demo player taps when it sees them, most urgent first.
  static std::vector<std::string> TapTargets();

  // Reads the content's assets; the configuration (ConfigAssets) must be installed already.
  // Throws Engine::AssetError naming the file and the field of the first bad value, also for a
  // mini-game in the configured pool or opening order that is not built.
  explicit GameScene(const Engine::Assets& i_Assets);

  // Builds the scene into the world (which should be empty) and returns what drivers need.
  Handles Build(Engine::World& i_World, const Options& i_Options) const;

 private:
  void buildUserInterface(Engine::World& i_World, Engine::GameObject& i_Canvas,
                          Handles& io_Handles) const;

  CharacterContent m_Characters;
  LobbyContent m_Lobby;
  Data::GestureTemplatesAsset m_Gestures;
  ScreensData m_Screens;
  UI::ResultsScreensData m_Results;
  // The built mini-games (shared with the camera and the demo player, which ask them while the
  // scene runs).
  std::shared_ptr<const MiniGameContents> m_MiniGames;
  PraiseTextData m_Praise;
  ZandrelSDKSlim::AnalyticsManagerData m_Analytics;
  ZandrelSDKSlim::RateUsData m_RateUs;
  AdsContent::Data m_Ads;
  CameraContent m_Camera;
  FeverContent m_Fever;
  TutorialContentData m_Tutorial;
  UtilitiesData m_Utilities;
};

}  // namespace ZR::Game::Content
