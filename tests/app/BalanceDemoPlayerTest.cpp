// The demo player in a whole headless session: a new player's hesitation is waited in unscaled
// time, so the player still draws while the game's clock is stopped (time scale 0), and it draws
// no sooner than the hesitation after the level started.
#include <gtest/gtest.h>

#include <vector>

#include "app/HeadlessSession.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/content/AutoPlayer.h"
#include "game/core/GameManagerBase.h"

namespace {

using ZR::Game::Content::AutoPlayer;

TEST(BalanceDemoPlayerTest, ANewPlayersHesitationRunsInUnscaledTimeAndNeverStallsTheStroke) {
  GlyphGauntlet::SessionOptions options;
  options.AssetsRoot = GG_SOURCE_DIR "/assets";
  options.Seed = 7;
  GlyphGauntlet::HeadlessSession session(options);
  AutoPlayer* player = session.handles().Player.Get();
  ASSERT_NE(player, nullptr);
  AutoPlayer::Settings settings = player->GetSettings();
  constexpr float kHesitation = 1.25f;
  settings.NewPlayerHesitation = kHesitation;
  player->SetSettings(settings);

  double startedAt = -1.0;
  double drawnAt = -1.0;
  std::vector<Engine::Subscription> heard;
  heard.push_back(ZandrelSDKSlim::GameManagerBase::OnLevelStarted.Subscribe([&] {
    if (startedAt >= 0.0) return;
    startedAt = Engine::Time::unscaledTimeAsDouble();
    // The game's clock stops, as a tutorial's pause does.
    Engine::Time::SetTimeScale(0.0f);
  }));
  heard.push_back(AutoPlayer::StrokeListeners.Subscribe([&](const AutoPlayer::Stroke& i_Stroke) {
    if (drawnAt < 0.0 && startedAt >= 0.0) {
      drawnAt = Engine::Time::unscaledTimeAsDouble();
      EXPECT_TRUE(i_Stroke.Hesitated);
    }
  }));
  const bool drew = session.world().RunUntil([&] { return drawnAt >= 0.0; }, 60 * 120);
  Engine::Time::SetTimeScale(1.0f);
  ASSERT_TRUE(drew) << "no stroke while the clock was stopped";
  // The hesitation, then the stroke's own frames (a stroke takes well under three seconds).
  EXPECT_GE(drawnAt - startedAt, kHesitation);
  EXPECT_LT(drawnAt - startedAt, kHesitation + 3.0);
}

}  // namespace
