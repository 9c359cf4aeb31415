// The promotional video downloaded once and played when ready: at start it fetches the address in
// VideoAdUrlBase64 (a Base64 text of the clip), decodes it, stores it as "VideoAd.mp4" in the
// data folder (atomically: a failed, cut or oversized download leaves the previous file) and
// prepares the player on it; once prepared it shows the video surface and plays.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class HttpRequest;
struct HttpResponse;
class VideoPlayer;
}  // namespace Engine

namespace ZandrelSDKSlim {

class VideoAdPlayer final : public Engine::Component {
 public:
  static constexpr const char* k_AdName = "VideoAd.mp4";
  // The Base64 text may not exceed this (the clip is about three quarters of it).
  static constexpr size_t k_MaxDownloadBytes = 48u * 1024u * 1024u;

  Engine::Ref<Engine::VideoPlayer> VideoPlayer;
  bool PlayWhenReady = true;
  std::string VideoAdUrlBase64;
  std::string VideoAdUrlMP4;  // kept for the settings; not used

  VideoAdPlayer();
  ~VideoAdPlayer() override;

  // What became of the download: empty while none finished, "stored" or the reason it failed.
  const std::string& Outcome() const { return m_Outcome; }
  static std::string StoredPath();

 protected:
  void Start() override;
  void Update() override;

 private:
  void onDownloaded(const Engine::HttpResponse& i_Response);

  std::unique_ptr<Engine::HttpRequest> m_Request;
  std::string m_Outcome;
};

}  // namespace ZandrelSDKSlim
