// The rewarded-video helper: nothing without a video source, the music silenced for a video and
// given back as it was, one answer per video.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdsHelperManager.h"
#include "tests/game/support/FakeVideos.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::Managers::AdsHelperManager;

using GameTests::FakeVideos;

// Drives the rewarded-video helper through a fake video source and a fake music switch, with no
// ads manager or network behind it. A test registers its fakes, asks for a video, then plays the
// source's part by calling the `pending` callback the source was left with, and compares the
// answers and the music state. The helper is reached through Instance(), so whatever one test
// registers stays until the fixture resets it.
class FakeMusic final : public ZR::Game::Managers::IMusicSwitch {
 public:
  bool muted = false;
  bool IsMusicMuted() const override { return muted; }
  void SetMusicMuted(bool i_Muted) override { muted = i_Muted; }
};

class AdsHelperManagerTest : public GameTests::GameTestFixture {
 protected:
  std::vector<bool> answers;
  // The callback holds a pointer to the fixture, so it must not be called once the test has ended.
  AdsHelperManager::RewardVideoClose Record() {
    return [this](bool i_Success) { answers.push_back(i_Success); };
  }
};

TEST_F(AdsHelperManagerTest, WithoutALoadedVideoNothingIsShownAndNoAnswerComes) {
  AdsHelperManager& ads = AdsHelperManager::Instance();
  EXPECT_FALSE(ads.IsRewardVideoLoaded());
  ads.ShowRewardVideo("RV_LevelComple", Record());

  auto videos = std::make_shared<FakeVideos>();
  videos->loaded = false;
  ads.SetRewardVideoSource(videos);
  ads.ShowRewardVideo("RV_LevelComple", Record());
  EXPECT_TRUE(videos->placements.empty());

  // A source that went away reads as absent.
  videos->loaded = true;
  EXPECT_TRUE(ads.IsRewardVideoLoaded());
  // This drops the test's own reference. The fake has to die here, so the helper must hold its
  // source weakly; an owning helper would still report a loaded video.
  videos.reset();
  EXPECT_FALSE(ads.IsRewardVideoLoaded());
  ads.ShowRewardVideo("RV_LevelComple", Record());
  EXPECT_TRUE(answers.empty());
}

TEST_F(AdsHelperManagerTest, MusicIsMutedForTheVideoAndRestoredBeforeTheAnswer) {
  struct Case {
    bool mutedBefore;
    bool success;
  };
  for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message()
                 << "muted before " << c.mutedBefore << ", success " << c.success);
    answers.clear();
    auto videos = std::make_shared<FakeVideos>();
    auto music = std::make_shared<FakeMusic>();
    music->muted = c.mutedBefore;
    AdsHelperManager& ads = AdsHelperManager::Instance();
    ads.SetRewardVideoSource(videos);
    ads.SetMusicSwitch(music);

    // Starts as the opposite of the expected value, so a callback that never runs fails the check.
    // With mutedBefore false it starts true and must be overwritten with false.
    bool mutedAtAnswer = !c.mutedBefore;
    ads.ShowRewardVideo("RV_LevelComple", [&](bool i_Success) {
      mutedAtAnswer = music->muted;
      answers.push_back(i_Success);
    });
    ASSERT_EQ(videos->placements, std::vector<std::string>{"RV_LevelComple"});
    // Holds in all three cases: music that was already muted stays muted while the video is open.
    EXPECT_TRUE(music->muted);
    ASSERT_TRUE(videos->pending);

    videos->pending(c.success);
    EXPECT_EQ(answers, std::vector<bool>{c.success});
    EXPECT_EQ(mutedAtAnswer, c.mutedBefore);
    EXPECT_EQ(music->muted, c.mutedBefore);
  }
}

TEST_F(AdsHelperManagerTest, ASecondCloseOfTheSameVideoIsNotHeard) {
  auto videos = std::make_shared<FakeVideos>();
  AdsHelperManager::Instance().SetRewardVideoSource(videos);
  AdsHelperManager::Instance().ShowRewardVideo("Skip", Record());
  ASSERT_TRUE(videos->pending);
  videos->pending(true);
  // The source still has its callback and calls it again; the helper has to drop this one itself.
  videos->pending(true);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdsHelperManagerTest, RegistrationsAreForgottenBetweenTests) {
  // The fixture's reset must not leave one test's video source to the next.
  auto videos = std::make_shared<FakeVideos>();
  AdsHelperManager::Instance().SetRewardVideoSource(videos);
  ASSERT_TRUE(AdsHelperManager::Instance().IsRewardVideoLoaded());
  ResetGameStatics();
  EXPECT_FALSE(AdsHelperManager::Instance().IsRewardVideoLoaded());
}

}  // namespace
