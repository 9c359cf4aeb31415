// The mixer across threads: a render thread mixing without pause while the main thread starts,
// adjusts, mutes and stops sounds as fast as it can. Run under the thread sanitizer; every slot is
// handed back once the render side has finished with it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

TEST(AudioMixerThreadTest, TheMainThreadPlaysWhileAnotherThreadRenders) {
  Engine::AudioMixer mixer(22050);
  mixer.SetDeviceAttached(true);
  std::atomic<bool> stop{false};
  std::atomic<float> peak{0.0f};
  std::thread renderer([&] {
    std::vector<float> out(2 * 256);
    float loudest = 0.0f;
    while (!stop.load()) {
      mixer.Render(out.data(), 256, 2);
      for (float x : out) loudest = std::max(loudest, x < 0 ? -x : x);
    }
    peak.store(loudest);
  });

  auto clip =
      std::make_shared<const Engine::AudioClip>("tone", 22050, std::vector<float>(300, 0.8f));
  const Engine::AudioMixer::Group group = mixer.CreateGroup();
  int played = 0;
  for (int i = 0; i < 20000; ++i) {
    const Engine::AudioMixer::Voice voice =
        mixer.Play(clip, {.Volume = 0.9f, .Loop = i % 7 == 0, .InGroup = group});
    if (voice != 0) ++played;
    if (i % 3 == 0) mixer.SetVolume(voice, 0.5f);
    if (i % 7 == 0) mixer.Stop(voice);
    if (i % 101 == 0) mixer.SetGroup(group, 1.0f, i % 202 == 0);
    if (i % 997 == 0) std::this_thread::yield();
  }
  mixer.StopAll();
  // The render side acknowledges the stop within a few renders.
  for (int i = 0; i < 100000 && mixer.BusyVoices() > 0; ++i) std::this_thread::yield();
  stop.store(true);
  renderer.join();
  EXPECT_EQ(mixer.BusyVoices(), 0);
  EXPECT_GT(played, 0);
  EXPECT_LE(peak.load(), Engine::AudioMixer::kCeiling);
}

}  // namespace
