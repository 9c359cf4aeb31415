// Decoding a short clip made on the spot with the ffmpeg command: its size, its pictures' colour,
// the number of pictures and looping, the player's frames in unscaled time, and a file that is
// no video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Process.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"

namespace {

class VideoDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("gg-video-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    clip = (folder / "red.mp4").string();
    // One second of a plain red picture, 10 pictures a second.
    const int pid = Engine::Process::Spawn(
        "ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                   "color=c=red:size=32x24:rate=10", "-t", "1", "-pix_fmt", "yuv420p", clip});
    if (pid < 0 || Engine::Process::Wait(pid) != 0 || !std::filesystem::exists(clip)) {
      GTEST_SKIP() << "the ffmpeg command is not available to make the test clip";
    }
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  std::string clip;
};

TEST_F(VideoDecoderTest, AClipDecodesToItsPicturesAndLoops) {
  std::string error;
  auto decoder = Engine::VideoDecoder::Open(clip, &error);
  ASSERT_NE(decoder, nullptr) << error;
  EXPECT_EQ(decoder->width(), 32);
  EXPECT_EQ(decoder->height(), 24);
  EXPECT_NEAR(decoder->frameSeconds(), 0.1, 1e-6);
  Engine::VideoFrame frame;
  int pictures = 0;
  while (decoder->NextFrame(frame)) ++pictures;
  EXPECT_EQ(pictures, 10);
  EXPECT_EQ(frame.version, 10u);
  ASSERT_EQ(frame.rgba.size(), 32u * 24u * 4u);
  // Red, give or take the colour conversion.
  EXPECT_GT(frame.rgba[0], 230);
  EXPECT_LT(frame.rgba[1], 30);
  EXPECT_LT(frame.rgba[2], 30);
  EXPECT_EQ(frame.rgba[3], 255);
  ASSERT_TRUE(decoder->Rewind());
  EXPECT_TRUE(decoder->NextFrame(frame));
}

TEST_F(VideoDecoderTest, APlayerShowsNewPicturesAsUnscaledTimePasses) {
  Engine::World world;
  auto& player = world.CreateGameObject("Video").AddComponent<Engine::VideoPlayer>();
  player.SetUrl("file://" + clip);
  ASSERT_TRUE(player.Prepare()) << player.error();
  const uint64_t first = player.frame().version;
  Engine::Time::SetTimeScale(0.0f);
  player.Play();
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);  // half a second: five pictures
  EXPECT_EQ(player.frame().version, first + 5);
  for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f);  // past the end: it loops
  EXPECT_TRUE(player.isPlaying());
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(VideoDecoderTest, AFileThatIsNoVideoIsRefusedWithItsName) {
  const std::string fake = (folder / "fake.mp4").string();
  std::ofstream(fake) << "this is not a video";
  std::string error;
  EXPECT_EQ(Engine::VideoDecoder::Open(fake, &error), nullptr);
  EXPECT_NE(error.find("fake.mp4"), std::string::npos) << error;
  EXPECT_EQ(Engine::VideoDecoder::Open((folder / "missing.mp4").string(), &error), nullptr);
}

}  // namespace
