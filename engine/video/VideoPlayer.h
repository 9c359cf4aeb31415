// A video player component: point it at a file ("file://" addresses or plain paths), prepare it
// (the file is opened and its first picture decoded), play it looping in unscaled time. Its
// current picture is an RGBA frame whose version grows with each new picture; the front end
// uploads it to the texture named TextureName() (frontend/VideoTexture).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/video/VideoFrame.h"

namespace Engine {

class VideoDecoder;

class VideoPlayer final : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  void SetUrl(std::string i_Url);
  const std::string& url() const { return m_Url; }
  // Opens the file and decodes its first picture; false (with error()) when it cannot.
  bool Prepare();
  bool isPrepared() const { return m_Decoder != nullptr; }
  bool isPlaying() const { return m_IsPlaying; }
  void Play();
  void Stop();
  bool isLooping = true;

  const VideoFrame& frame() const { return m_Frame; }
  const std::string& error() const { return m_Error; }
  // The texture the front end shows the frames in: "video:" and the component's instance id.
  const std::string& TextureName() const { return m_TextureName; }

 protected:
  void Update() override;

 private:
  std::string m_Url;
  std::string m_Error;
  std::string m_TextureName;
  std::unique_ptr<VideoDecoder> m_Decoder;
  VideoFrame m_Frame;
  bool m_IsPlaying = false;
  double m_Clock = 0.0;
};

}  // namespace Engine
