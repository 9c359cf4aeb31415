// The promotional video's download from a local server: a Base64 body is stored whole as
// "VideoAd.mp4"; a missing file, a cut connection, a body that is not Base64 and an oversized
// body all leave the stored file as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "game/ads/VideoAdPlayer.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZandrelSDKSlim::VideoAdPlayer;

class VideoAdPlayerTest : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    folder = std::filesystem::temp_directory_path() / ("gg-videoad-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::Application::SetPersistentDataPath(folder.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    GameTestFixture::TearDown();
  }
  // Starts a player on the address and runs frames until its download has an outcome.
  std::string Download(const std::string& i_Url) {
    Engine::GameObject& object = world().CreateGameObject("VideoAd");
    auto& player = object.AddComponent<VideoAdPlayer>();
    player.VideoAdUrlBase64 = i_Url;
    Engine::Ref<VideoAdPlayer> ref(player);
    // The download runs on a real thread: wait for it in real time, a frame at a time.
    for (int i = 0; i < 2000 && ref && ref->Outcome().empty(); ++i) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::string outcome = ref ? ref->Outcome() : "";
    world().Destroy(&object);
    RunFrames(1);
    return outcome;
  }
  std::string Stored() const {
    std::ifstream in(VideoAdPlayer::StoredPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path folder;
};

TEST_F(VideoAdPlayerTest, OnlyAWholeBase64DownloadReplacesTheStoredVideo) {
  NetTests::LocalHttpServer server;
  server.Set("/clip.b64", {200, "Zmlyc3QgY2xpcA==", -1});  // "first clip"
  server.Set("/cut.b64", {200, std::string(4000, 'A'), 50});
  server.Set("/page.b64", {200, "<html>not a clip</html>", -1});
  server.Set("/huge.b64", {200, std::string(VideoAdPlayer::k_MaxDownloadBytes + 4, 'A'), -1});

  EXPECT_EQ(Download(server.Url("/clip.b64")), "stored");
  EXPECT_EQ(Stored(), "first clip");

  struct Case {
    const char* path;
    const char* outcome;
  };
  const Case failures[] = {{"/missing.b64", "HTTP 404"},
                           {"/cut.b64", "download failed"},
                           {"/page.b64", "not Base64"},
                           {"/huge.b64", "larger than"}};
  for (const Case& c : failures) {
    SCOPED_TRACE(c.path);
    const std::string outcome = Download(server.Url(c.path));
    EXPECT_NE(outcome.find(c.outcome), std::string::npos) << outcome;
    EXPECT_EQ(Stored(), "first clip") << "a failed download touched the stored video";
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files += entry.path().filename().string().rfind("VideoAd.mp4", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(files, 1) << "a temporary file was left behind";
}

}  // namespace
