// The mixer and its clips: WAV files read (and refused) safely, voices that play, loop, stop and
// free their slot, groups and the master switch that silence what they hold, the limiter that
// never lets the sum clip, and a world that keeps its sounds' time without a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using Engine::AudioClip;
using Engine::AudioMixer;

// A clip of constant level, at the mixer's rate so one clip sample is one output frame.
Engine::AudioClipPtr Constant(float i_Level, int i_Samples, int i_Rate = 1000) {
  return std::make_shared<const AudioClip>("dc", i_Rate, std::vector<float>(i_Samples, i_Level));
}

// With one channel a frame is one float. Rendering also moves the voices on, so a second call
// continues where the first ended.
std::vector<float> Render(AudioMixer& i_Mixer, int i_Frames) {
  std::vector<float> out(static_cast<size_t>(i_Frames));
  i_Mixer.Render(out.data(), i_Frames, 1);
  return out;
}

float Peak(const std::vector<float>& i_Samples) {
  float peak = 0.0f;
  for (float x : i_Samples) peak = std::max(peak, std::fabs(x));
  return peak;
}

// Builds a WAV file whose format fields can be set to values the reader should refuse. The tests
// below cut and patch it by offset: the format fields fill bytes 20 to 35, "data" starts at 36,
// its size at 40 and the samples at 44.
std::string Wav(uint16_t i_Format, uint16_t i_Channels, uint16_t i_Bits,
                const std::vector<int16_t>& i_Samples) {
  // Copies the samples as they lie in memory, which is the byte order WAV expects on a
  // little-endian machine.
  std::string pcm(reinterpret_cast<const char*>(i_Samples.data()), i_Samples.size() * 2);
  std::string header = Engine::AudioRecorder::WavHeader(22050, 0);
  // Keeps the RIFF header and the start of the "fmt " chunk, up to and including its size; the
  // fields that follow are written by hand.
  std::string wav = header.substr(0, 20);
  auto put16 = [&](uint16_t v) {
    wav.append({static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)});
  };
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  put16(i_Format);
  put16(i_Channels);
  put32(22050);
  // Bytes per second, then bytes per frame: 16-bit stereo gives 22050 * 2 * 2 = 88200 and 4.
  put32(22050u * i_Channels * (i_Bits / 8));
  put16(static_cast<uint16_t>(i_Channels * (i_Bits / 8)));
  put16(i_Bits);
  wav += "data";
  put32(static_cast<uint32_t>(pcm.size()));
  wav += pcm;
  return wav;
}

// Samples are scaled by 1/32768, so 16384 reads as 0.5 and -32768 as exactly -1. A stereo frame
// becomes the mean of its two sides: (0.5 + 0) / 2 and (0.25 + 0.25) / 2 both give 0.25. The
// clip's name is the path without folder and extension.
TEST(AudioClipTest, ReadsMonoAndMixesStereoDown) {
  const auto mono = AudioClip::FromWavBytes(Wav(1, 1, 16, {0, 16384, -32768}), "audio/a.wav");
  EXPECT_EQ(mono->name(), "a");
  EXPECT_EQ(mono->frequency(), 22050);
  ASSERT_EQ(mono->samples(), 3);
  EXPECT_FLOAT_EQ(mono->data()[1], 0.5f);
  EXPECT_FLOAT_EQ(mono->data()[2], -1.0f);
  const auto stereo = AudioClip::FromWavBytes(Wav(1, 2, 16, {16384, 0, 8192, 8192}), "s.wav");
  ASSERT_EQ(stereo->samples(), 2);
  EXPECT_FLOAT_EQ(stereo->data()[0], 0.25f);
  EXPECT_FLOAT_EQ(stereo->data()[1], 0.25f);
}

TEST(AudioClipTest, RefusesWhatItCannotReadNamingTheFile) {
  std::string good = Wav(1, 1, 16, {1, 2, 3, 4});
  std::string longChunk = good;
  // This is the low byte of the data size, which rises from 8 to 127 while 8 bytes of samples
  // follow.
  longChunk[40] = '\x7F';  // the data chunk claims more bytes than follow
  // Cutting at 30 ends the file inside the format chunk, which claims to run to byte 36; cutting
  // at 36 leaves that chunk whole but nothing after it. The two cuts therefore reach different
  // errors.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "not a RIFF/WAVE"},
      {"RIFF0000WAVX", "not a RIFF/WAVE"},
      {good.substr(0, 30), "past the end"},
      {longChunk, "past the end"},
      {Wav(3, 1, 16, {1}), "only 16-bit PCM"},
      {Wav(1, 1, 8, {1}), "only 16-bit PCM"},
      {Wav(1, 6, 16, {1, 2, 3, 4, 5, 6}), "only mono or stereo"},
      {good.substr(0, 36), "no data chunk"},
  };
  for (const auto& [bytes, problem] : cases) {
    try {
      AudioClip::FromWavBytes(bytes, "audio/bad.wav");
      ADD_FAILURE() << "accepted a file that should say: " << problem;
    } catch (const Engine::AssetError& e) {
      EXPECT_EQ(e.File(), "audio/bad.wav");
      EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
    }
  }
}

// At 1000 Hz the 100 samples fill frames 0 to 99. The render runs 50 frames past the end, so it
// shows both the silence after the clip and the slot being given back.
TEST(AudioMixerTest, AVoicePlaysItsClipOnceThenFreesItsSlot) {
  AudioMixer mixer(1000);
  const AudioMixer::Voice voice = mixer.Play(Constant(0.5f, 100), {});
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  const std::vector<float> out = Render(mixer, 150);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[99], 0.5f);
  EXPECT_FLOAT_EQ(out[100], 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(mixer.BusyVoices(), 0);
}

TEST(AudioMixerTest, LoopsUntilStoppedAndPitchChangesTheLength) {
  AudioMixer mixer(1000);
  const AudioMixer::Voice loop = mixer.Play(Constant(0.25f, 10), {.Loop = true});
  // 1000 frames are 100 passes through the 10-sample clip, so a voice that ended after one pass
  // would fail the IsPlaying check below.
  EXPECT_FLOAT_EQ(Peak(Render(mixer, 1000)), 0.25f);
  EXPECT_TRUE(mixer.IsPlaying(loop));
  mixer.Stop(loop);
  EXPECT_FLOAT_EQ(Peak(Render(mixer, 10)), 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(loop));

  const AudioMixer::Voice fast = mixer.Play(Constant(0.25f, 100), {.Pitch = 2.0f});
  // At pitch 2 the voice steps two samples per frame and uses up 100 samples in 50 frames, so
  // frame 49 is the last one heard.
  const std::vector<float> out = Render(mixer, 100);
  EXPECT_FLOAT_EQ(out[49], 0.25f);
  EXPECT_FLOAT_EQ(out[50], 0.0f) << "twice the pitch, half the length";
  EXPECT_FALSE(mixer.IsPlaying(fast));
}

// The levels are constant, so one output sample tells which voices are heard: 0.2 + 0.3 + 0.1 =
// 0.6 with all three, 0.1 with the effects muted, and 0.5 * 0.5 + 0.1 = 0.35 with the effects at
// half volume. The test renders 1098 frames in all, well inside the 5000 of each clip, so no voice
// ends by itself.
TEST(AudioMixerTest, AMutedGroupOrMasterSilencesEverythingInIt) {
  AudioMixer mixer(1000);
  const AudioMixer::Group effects = mixer.CreateGroup();
  const AudioMixer::Group music = mixer.CreateGroup();
  mixer.Play(Constant(0.2f, 5000), {.InGroup = effects});
  mixer.Play(Constant(0.3f, 5000), {.InGroup = effects});
  mixer.Play(Constant(0.1f, 5000), {.InGroup = music});
  EXPECT_NEAR(Render(mixer, 300)[299], 0.6f, 1e-5f);
  mixer.SetGroup(effects, 1.0f, true);
  Render(mixer, 256);  // the gain glides to silence over one block
  EXPECT_NEAR(Render(mixer, 10)[5], 0.1f, 1e-5f) << "only the music is left";
  mixer.SetGroup(effects, 0.5f, false);
  // A block is rendered and thrown away after each change, because samples taken during the glide
  // would lie between the old and the new level.
  Render(mixer, 256);
  EXPECT_NEAR(Render(mixer, 10)[5], 0.35f, 1e-5f);
  mixer.SetMaster(1.0f, true);
  Render(mixer, 256);
  EXPECT_FLOAT_EQ(Peak(Render(mixer, 10)), 0.0f);
  EXPECT_EQ(mixer.BusyVoices(), 3) << "muted sounds go on playing";
}

// Sixteen voices at 0.9 add up to 14.4, far over full scale. The lower bound matters as much as
// the ceiling: a limiter that simply muted the output would pass the first check.
TEST(AudioMixerTest, TheLimiterKeepsAPileOfLoudSoundsBelowFullScale) {
  AudioMixer mixer(1000);
  for (int i = 0; i < 16; ++i) mixer.Play(Constant(0.9f, 2000), {});
  const float peak = Peak(Render(mixer, 2000));
  EXPECT_LE(peak, AudioMixer::kCeiling);
  EXPECT_GT(peak, 0.9f) << "limited, not silenced";
  // Once the pile has gone the gain comes back: a quiet sound passes as it is.
  Render(mixer, 2000);
  mixer.Play(Constant(0.3f, 100), {});
  EXPECT_NEAR(Render(mixer, 100)[50], 0.3f, 1e-3f);
}

// Play returns 0 when no slot is free, and the refused sound is counted.
TEST(AudioMixerTest, EveryVoiceBusyDropsTheNewSound) {
  AudioMixer mixer(1000);
  for (int i = 0; i < AudioMixer::kVoices; ++i) ASSERT_NE(mixer.Play(Constant(0.01f, 10), {}), 0u);
  EXPECT_EQ(mixer.Play(Constant(0.01f, 10), {}), 0u);
  EXPECT_EQ(mixer.DroppedSounds(), 1u);
  // Advance moves the voices on without producing output. Ten frames are exactly the length of
  // these clips, so all the slots come free.
  mixer.Advance(10);
  EXPECT_EQ(mixer.BusyVoices(), 0);
  EXPECT_NE(mixer.Play(Constant(0.01f, 10), {}), 0u) << "the freed slots take sounds again";
}

// The first clip is over after 10 of the 20 frames, so its slot is free to be used again. Its old
// handle must not reach the second sound: if Stop or SetVolume did, the render would give 0
// instead of 0.5.
TEST(AudioMixerTest, AStaleHandleTouchesNothing) {
  AudioMixer mixer(1000);
  const AudioMixer::Voice first = mixer.Play(Constant(0.5f, 10), {});
  mixer.Advance(20);
  const AudioMixer::Voice second = mixer.Play(Constant(0.5f, 100), {});
  mixer.Stop(first);
  mixer.SetVolume(first, 0.0f);
  EXPECT_TRUE(mixer.IsPlaying(second));
  EXPECT_FLOAT_EQ(Render(mixer, 10)[5], 0.5f);
}

class AudioWorldTest : public ::testing::Test {
 protected:
  Engine::World world;
};

// Collects everything the audio system writes. The data is mono, so an index into samples is also
// a frame number on the recording's time line.
class Capture final : public Engine::AudioSink {
 public:
  void Write(const float* i_Mono, int i_Frames) override {
    samples.insert(samples.end(), i_Mono, i_Mono + i_Frames);
  }
  std::vector<float> samples;
};

TEST_F(AudioWorldTest, ASourceFollowsGameTimeWithoutADeviceAndStopsWhenDisabled) {
  auto& source = world.CreateGameObject("Source").AddComponent<Engine::AudioSource>();
  source.clip = Constant(0.5f, 11025, 22050);  // half a second
  world.RunFrames(1);
  source.Play();
  // The clip lasts 30 frames of 1/60 s. It is still playing after 20 frames and over after 40.
  world.RunFrames(20);
  EXPECT_TRUE(source.isPlaying());
  world.RunFrames(20);
  EXPECT_FALSE(source.isPlaying()) << "over after half a second of game time";
  source.loop = true;
  source.Play();
  // One second is twice the clip's length, so this voice can only still be playing because it
  // loops.
  world.RunFrames(60);
  EXPECT_TRUE(source.isPlaying());
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  // The source reports itself stopped at once, but the mixer's slot is checked after one more
  // frame.
  world.RunFrames(1);
  EXPECT_EQ(Engine::AudioSystem::Of(world).mixer().BusyVoices(), 0);
}

// A frame of 1/60 s is 367.5 samples at 22,050 Hz. Whole samples cannot match that exactly, hence
// the tolerance of one sample. The sound is played after 30 frames, 29 of them counted from the
// first, so it should begin near 29 * 367.5 = 10657.5.
TEST_F(AudioWorldTest, TheRecordingIsAlignedWithTheGameClock) {
  auto capture = std::make_shared<Capture>();
  Engine::AudioSystem::Of(world).SetSink(capture);
  auto& source = world.CreateGameObject("Source").AddComponent<Engine::AudioSource>();
  world.RunFrames(30);
  source.PlayOneShot(Constant(0.5f, 100, 22050), 0.5f);
  world.RunFrames(30);
  // 59 frames of 1/60 s since the first frame at 22,050 Hz.
  EXPECT_NEAR(static_cast<double>(capture->samples.size()), 59 * 22050 / 60.0, 1.0);
  const auto onset = std::find_if(capture->samples.begin(), capture->samples.end(),
                                  [](float x) { return x != 0.0f; });
  ASSERT_NE(onset, capture->samples.end());
  EXPECT_NEAR(static_cast<double>(onset - capture->samples.begin()), 29 * 22050 / 60.0, 1.0)
      << "at the frame that played it";
  EXPECT_FLOAT_EQ(*onset, 0.25f) << "at the one-shot's volume scale";
}

TEST_F(AudioWorldTest, TheRecorderWritesAWavFileThatReadsBack) {
  const std::filesystem::path path = ::testing::TempDir() + "gg-audio-recording.wav";
  std::string error;
  auto recorder = Engine::AudioRecorder::Record(world, path, &error);
  ASSERT_TRUE(recorder) << error;
  auto& source = world.CreateGameObject("Source").AddComponent<Engine::AudioSource>();
  source.clip = Constant(0.5f, 22050, 22050);
  source.playOnAwake = true;
  // The component was added to an active object and so was enabled before playOnAwake was set.
  // Switching the object off and on enables it again with the flag in place.
  source.gameObject().SetActive(false);
  source.gameObject().SetActive(true);
  // The first frame adds no time to the recording, so 61 frames give one second, or 22,050
  // samples.
  world.RunFrames(61);
  // The file is closed before it is read back, so that the header and samples are complete on
  // disk.
  ASSERT_TRUE(recorder->Close());
  const auto clip = AudioClip::LoadWav(path, "recording");
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_NEAR(clip->samples(), 22050, 1);
  // The tolerance leaves room for rounding to 16 bits, where one step is about 0.00003.
  EXPECT_NEAR(clip->data()[1000], 0.5f, 1e-4f);
  EXPECT_NEAR(recorder->peak(), 0.5f, 1e-4f);
  EXPECT_FALSE(Engine::AudioRecorder::Open("/no/such/folder/x.wav", 22050, &error));
  EXPECT_NE(error.find("/no/such/folder/x.wav"), std::string::npos);
}

}  // namespace
