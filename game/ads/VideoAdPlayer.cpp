// Downloading, storing and playing the promotional video.
#include "game/ads/VideoAdPlayer.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/AtomicFile.h"
#include "engine/net/Base64.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Application.h"
#include "engine/video/VideoPlayer.h"

namespace ZandrelSDKSlim {

// Fetches the clip as Base64 text, stores it decoded and plays it through the video player. Start
// launches the request, onDownloaded decodes, writes and prepares in that order, and Update waits
// for the player to be prepared. A failure in download, decoding or storing ends the chain with
// its reason in m_Outcome and a log warning. The constructor and destructor are defined here
// because the header only forward-declares HttpRequest, which the unique_ptr must see complete to
// delete.
VideoAdPlayer::VideoAdPlayer() = default;
VideoAdPlayer::~VideoAdPlayer() = default;

std::string VideoAdPlayer::StoredPath() {
  return (std::filesystem::path(Engine::Application::persistentDataPath()) / k_AdName).string();
}

void VideoAdPlayer::Start() {
  if (!VideoPlayer) VideoPlayer = gameObject().GetComponentInChildren<Engine::VideoPlayer>(true);
  if (VideoAdUrlBase64.empty()) return;
  Engine::HttpOptions options;
  options.maxBodyBytes = k_MaxDownloadBytes;
  // The callback holds a reference rather than a bare this, and checks it, because the component
  // may be gone when the answer comes.
  Engine::Ref<VideoAdPlayer> self(this);
  m_Request = std::make_unique<Engine::HttpRequest>(world().dispatcher(), VideoAdUrlBase64, options,
                                                    [self](const Engine::HttpResponse& i_Response) {
                                                      if (VideoAdPlayer* live = self.Get())
                                                        live->onDownloaded(i_Response);
                                                    });
}

void VideoAdPlayer::onDownloaded(const Engine::HttpResponse& i_Response) {
  // The request is released whatever the answer (its thread has ended or is ending).
  m_Request.reset();
  if (!i_Response.ok) {
    m_Outcome = "download failed: " + i_Response.error;
    Engine::Log::Warning("promotional video: " + m_Outcome);
    return;
  }
  const std::optional<std::string> clip = Engine::DecodeBase64(i_Response.body);
  // Text that decodes to nothing is refused too, so an empty clip never replaces the stored file.
  if (!clip || clip->empty()) {
    m_Outcome = "the download is not Base64 text";
    Engine::Log::Warning("promotional video: " + m_Outcome);
    return;
  }
  const std::string path = StoredPath();
  // An empty string from the writer means success; otherwise it holds the problem.
  if (const std::string problem = Engine::WriteFileAtomically(path, *clip); !problem.empty()) {
    m_Outcome = "not stored: " + problem;
    Engine::Log::Warning("promotional video: " + m_Outcome);
    return;
  }
  m_Outcome = "stored";
  if (Engine::VideoPlayer* player = VideoPlayer.Get()) {
    player->SetUrl("file://" + path);
    if (!player->Prepare()) Engine::Log::Warning("promotional video: " + player->error());
  }
}

void VideoAdPlayer::Update() {
  Engine::VideoPlayer* player = VideoPlayer.Get();
  // Checked each frame, so a prepared player that has stopped is started again while PlayWhenReady
  // is set.
  if (!PlayWhenReady || player == nullptr || !player->isPrepared() || player->isPlaying()) return;
  if (Engine::GameObject* surface = gameObject().GetChild(0)) surface->SetActive(true);
  player->Play();
}

}  // namespace ZandrelSDKSlim
