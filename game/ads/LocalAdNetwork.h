// The ad network the game talks to: local, in the process, behaving like a remote one. It
// initialises and loads after a latency, fills a configurable share of requests, fails with codes,
// calls back from its own thread, and shows its ads through a screen on the main thread (see
// LocalAdScreen).
//
// Reproducibility: the network's thread is real, but it works in lockstep with the main thread.
// Every piece of work carries a due time on the network's clock, which only the main thread moves
// (Advance, once a frame, with the frame's real time, simulated in headless runs). When something
// is due, Advance hands the clock to the network's thread and waits until all work due by then is
// done, so every callback is queued at a frame fixed by the clock, never by thread timing. The
// network's draws (latency, fill, failures) come from its own seeded generator, in the order the
// work is due, so a seeded headless session replays exactly.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/ads/IMediationSdk.h"
#include "game/ads/LocalAdNetworkSettings.h"

namespace Engine {
class MainThreadDispatcher;
}

namespace ZandrelSDKSlim {

class LocalAdNetwork final : public IMediationSdk,
                             public std::enable_shared_from_this<LocalAdNetwork> {
 public:
  // Where the network shows its ads; called on the main thread.
  class IScreen {
   public:
    virtual ~IScreen() = default;
    virtual void PresentInterstitial(const std::string& i_Placement) = 0;
    virtual void PresentRewarded(const std::string& i_Placement) = 0;
    virtual void SetBannerVisible(bool i_Visible, const std::string& i_Placement) = 0;
    // A line about what the network did (the debugger's report, failures).
    virtual void Comment(const std::string& i_Line) = 0;
  };

  // The thread starts at once; i_Dispatcher must outlive the network (the world's dispatcher).
  static std::shared_ptr<LocalAdNetwork> Create(LocalAdNetworkSettings i_Settings,
                                                Engine::MainThreadDispatcher& i_Dispatcher,
                                                uint64_t i_GameSeed);
  ~LocalAdNetwork() override;

  // Main thread, once a frame: moves the network's clock to i_Now (seconds) and runs what is due.
  void Advance(double i_Now);
  // Stops the thread; later requests are ignored. Called by the destructor at the latest.
  void Stop();

  void SetScreen(std::weak_ptr<IScreen> i_Screen) { m_Screen = std::move(i_Screen); }
  // From the screen (main thread): the full-screen ad was closed; the rewarded video ran to its
  // end.
  void ReportAdClosed();
  void ReportRewardWatched();

  const LocalAdNetworkSettings& Settings() const { return m_Settings; }

  // IMediationSdk
  void SetSdkKey(const std::string& i_Key) override;
  void InitializeSdk(std::function<void()> i_OnInitialized) override;
  bool IsInitialized() const override;
  void AddBannerCallbacks(BannerCallbacks i_Callbacks) override;
  void AddInterstitialCallbacks(InterstitialCallbacks i_Callbacks) override;
  void AddRewardedCallbacks(RewardedCallbacks i_Callbacks) override;
  void CreateBanner(const std::string& i_AdUnitId, BannerPosition i_Position) override;
  void DestroyBanner(const std::string& i_AdUnitId) override;
  void ShowBanner(const std::string& i_AdUnitId) override;
  void HideBanner(const std::string& i_AdUnitId) override;
  void SetBannerBackgroundColor(const std::string& i_AdUnitId, Engine::Color i_Color) override;
  void SetBannerPlacement(const std::string& i_AdUnitId, const std::string& i_Placement) override;
  void LoadInterstitial(const std::string& i_AdUnitId) override;
  bool IsInterstitialReady(const std::string& i_AdUnitId) const override;
  void ShowInterstitial(const std::string& i_AdUnitId, const std::string& i_Placement) override;
  void LoadRewardedAd(const std::string& i_AdUnitId) override;
  bool IsRewardedAdReady(const std::string& i_AdUnitId) const override;
  void ShowRewardedAd(const std::string& i_AdUnitId, const std::string& i_Placement) override;
  void ShowMediationDebugger() override;

 private:
  enum class eFormat { Interstitial, Rewarded };
  struct Task {
    double due;
    uint64_t order;
    std::function<void(double i_Due)> work;  // runs on the network's thread
  };
  struct FullScreenUnit {
    bool loading = false;
    bool ready = false;
  };
  struct BannerUnit {
    bool created = false;
    bool loaded = false;
    bool visible = false;
    std::string placement = "None";
  };

  LocalAdNetwork(LocalAdNetworkSettings i_Settings, Engine::MainThreadDispatcher& i_Dispatcher,
                 uint64_t i_GameSeed);

  // Any thread: work due at i_Due (the main thread's requests are due at its latest clock).
  void Submit(double i_Due, std::function<void(double)> i_Work);
  void SubmitNow(std::function<void(double)> i_Work);
  // Runs every task due by m_RunClock, earliest first (the lock held on entry and return).
  void RunDue(std::unique_lock<std::mutex>& io_Lock);
  void WorkerLoop();
  // Network thread: its own draws.
  double NextUnit();
  double LoadLatency();
  // Network thread: queues to the main thread a call that holds the network weakly.
  void PostMain(std::function<void(LocalAdNetwork&)> i_Call);

  void Load(eFormat i_Format, const std::string& i_AdUnitId);
  void Show(eFormat i_Format, const std::string& i_AdUnitId, const std::string& i_Placement);
  void BannerChanged(const std::string& i_AdUnitId);  // network thread

  const LocalAdNetworkSettings m_Settings;
  Engine::MainThreadDispatcher& m_Dispatcher;
  std::weak_ptr<IScreen> m_Screen;  // main thread

  mutable std::mutex m_Mutex;
  std::condition_variable m_WorkCv;
  std::condition_variable m_DoneCv;
  std::vector<Task> m_Tasks;
  uint64_t m_NextOrder = 0;
  double m_MainClock = 0.0;  // the clock as the main thread last set it
  double m_RunClock = 0.0;   // the clock the network's thread works up to
  bool m_Busy = false;
  bool m_Stopping = false;
  bool m_Initialized = false;
  std::map<std::string, FullScreenUnit> m_Interstitials;
  std::map<std::string, FullScreenUnit> m_Rewarded;
  std::vector<BannerCallbacks> m_BannerCallbacks;
  std::vector<InterstitialCallbacks> m_InterstitialCallbacks;
  std::vector<RewardedCallbacks> m_RewardedCallbacks;

  // Network thread only.
  uint64_t m_RandomState;
  std::map<std::string, BannerUnit> m_Banners;
  bool m_IsShowing = false;
  eFormat m_ShowingFormat = eFormat::Interstitial;
  std::string m_ShowingUnit;
  bool m_ShowingRewarded = false;

  std::thread m_Thread;
  // No thread could start: Advance runs the due work itself.
  bool m_Inline = false;
};

}  // namespace ZandrelSDKSlim
