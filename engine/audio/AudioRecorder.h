// A recording of what a session sounds like: the world's mix, rendered in game time and written
// as a mono 16-bit PCM WAV file while the session runs (headless runs have no sound card; this is
// how they are heard). The file is complete after Close, or when the recorder goes.
//
//   std::string error;
//   auto recorder = Engine::AudioRecorder::Record(world, "session.wav", &error);  // null: error
//   ... frames ...
//   if (!recorder->Close()) ...;   // the disk refused a write
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace Engine {

class World;

class AudioRecorder final : public AudioSink {
 public:
  // Null (and a message in o_Error naming the path) when the file cannot be made.
  static std::shared_ptr<AudioRecorder> Open(const std::filesystem::path& i_Path, int i_SampleRate,
                                             std::string* o_Error = nullptr);
  // Opens the file at the world's mixing rate and makes it the world's sink from the next frame.
  static std::shared_ptr<AudioRecorder> Record(World& i_World, const std::filesystem::path& i_Path,
                                               std::string* o_Error = nullptr);
  ~AudioRecorder() override;
  AudioRecorder(const AudioRecorder&) = delete;
  AudioRecorder& operator=(const AudioRecorder&) = delete;

  void Write(const float* i_Mono, int i_Frames) override;
  // Finishes the file's header; later writes are ignored. False if the disk refused a write.
  bool Close();

  int64_t frames() const { return m_Frames; }
  // The loudest sample so far, as a fraction of full scale.
  float peak() const { return m_Peak; }

  // A WAV header for `i_Frames` mono 16-bit frames at `i_SampleRate`.
  static std::string WavHeader(int i_SampleRate, int64_t i_Frames);

 private:
  AudioRecorder(std::FILE* i_File, int i_SampleRate);

  std::FILE* m_File;
  int m_SampleRate;
  int64_t m_Frames = 0;
  float m_Peak = 0.0f;
  bool m_Failed = false;
  std::vector<int16_t> m_Pcm;
};

}  // namespace Engine
