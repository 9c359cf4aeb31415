// The local ad network: its lockstep thread, its draws and the life of its ads.
#include "game/ads/LocalAdNetwork.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include "engine/core/MainThreadDispatcher.h"

namespace ZandrelSDKSlim {

// Simulates an ad SDK on a clock that the caller drives. Ad requests become timed tasks; Advance
// moves the clock, hands the due tasks to the network's thread and waits for them, so thread
// timing does not decide their order. Tasks run one at a time and use the banner records, the
// random state and the showing flags without a lock. m_Mutex guards what other threads also reach,
// such as the task list, the callback lists and the full-screen units. Outcomes leave either
// directly from a task or through PostMain.
std::shared_ptr<LocalAdNetwork> LocalAdNetwork::Create(LocalAdNetworkSettings i_Settings,
                                                       Engine::MainThreadDispatcher& i_Dispatcher,
                                                       uint64_t i_GameSeed) {
  std::shared_ptr<LocalAdNetwork> network(
      new LocalAdNetwork(std::move(i_Settings), i_Dispatcher, i_GameSeed));
  try {
    // The thread gets a raw pointer because a shared one would keep the network alive and its
    // destructor would never run. The destructor joins the thread, so the pointer stays valid for
    // as long as the loop runs.
    network->m_Thread = std::thread([raw = network.get()] { raw->WorkerLoop(); });
  } catch (const std::system_error&) {
    // No thread to be had (a browser page has none): the due work runs on the advancing thread,
    // in the same order, at the same hand-over.
    network->m_Inline = true;
  }
  return network;
}

// The seed is read from m_Settings because i_Settings has already been moved from, so m_Settings
// must stay declared before m_RandomState. The same pair of seeds gives the same stream of draws.
LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings i_Settings,
                               Engine::MainThreadDispatcher& i_Dispatcher, uint64_t i_GameSeed)
    : m_Settings(std::move(i_Settings)),
      m_Dispatcher(i_Dispatcher),
      m_RandomState(m_Settings.Seed * 0x9E3779B97F4A7C15ull ^
                    (i_GameSeed + 0x632BE59BD9B4E019ull)) {}

LocalAdNetwork::~LocalAdNetwork() { Stop(); }

// Pending tasks are discarded, so their callbacks never run, while a task already running finishes
// before the join returns. Both conditions are signalled because the worker and an Advance call
// may each be waiting. A second call finds nothing to join. It must not be called from a callback
// on the network's thread, which cannot join itself.
void LocalAdNetwork::Stop() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stopping = true;
    m_Tasks.clear();
  }
  m_WorkCv.notify_all();
  m_DoneCv.notify_all();
  if (m_Thread.joinable()) m_Thread.join();
}

// The order number settles ties between tasks with equal due times. After Stop, new work is
// silently dropped.
void LocalAdNetwork::Submit(double i_Due, std::function<void(double)> i_Work) {
  std::lock_guard lock(m_Mutex);
  if (m_Stopping) return;
  m_Tasks.push_back(Task{i_Due, m_NextOrder++, std::move(i_Work)});
}

// Stamps the work with the clock of the latest Advance; it still waits in the list until a task
// run picks it up. The clock is read in its own scope because Submit locks the same non-recursive
// mutex.
void LocalAdNetwork::SubmitNow(std::function<void(double)> i_Work) {
  double now;
  {
    std::lock_guard lock(m_Mutex);
    now = m_MainClock;
  }
  Submit(now, std::move(i_Work));
}

void LocalAdNetwork::Advance(double i_Now) {
  std::unique_lock lock(m_Mutex);
  // The clock moves even when nothing is due, so that later requests are stamped with the current
  // time.
  m_MainClock = i_Now;
  if (m_Stopping) return;
  const bool anyDue = std::any_of(m_Tasks.begin(), m_Tasks.end(),
                                  [i_Now](const Task& t) { return t.due <= i_Now; });
  if (!anyDue) return;
  m_RunClock = i_Now;
  if (m_Inline) {
    RunDue(lock);
    return;
  }
  // Set under the lock before the notify, so the worker sees the flag even if it was not yet
  // waiting. The wait below releases the lock, which lets the worker start.
  m_Busy = true;
  m_WorkCv.notify_one();
  // Not a sleep: the hand-over returns as soon as the network's thread has done the due work.
  m_DoneCv.wait(lock, [this] { return !m_Busy || m_Stopping; });
}

void LocalAdNetwork::WorkerLoop() {
  std::unique_lock lock(m_Mutex);
  while (true) {
    m_WorkCv.wait(lock, [this] { return m_Busy || m_Stopping; });
    if (m_Stopping) break;
    RunDue(lock);
    m_Busy = false;
    m_DoneCv.notify_all();
  }
  // Releases an Advance call that is still waiting when the loop ends.
  m_Busy = false;
  m_DoneCv.notify_all();
}

// Expects the lock held and returns with it held. The list is searched again after each task, so
// follow-up work that is already due runs in the same pass: a request stamped 10 with a latency of
// 0.5 also completes in an Advance to 12.
void LocalAdNetwork::RunDue(std::unique_lock<std::mutex>& io_Lock) {
  while (!m_Stopping) {
    // The earliest due task, ties in submission order.
    auto next = m_Tasks.end();
    for (auto it = m_Tasks.begin(); it != m_Tasks.end(); ++it) {
      if (it->due > m_RunClock) continue;
      if (next == m_Tasks.end() || it->due < next->due ||
          (it->due == next->due && it->order < next->order)) {
        next = it;
      }
    }
    if (next == m_Tasks.end()) break;
    // The task is taken out of the list before unlocking because its work may submit more tasks,
    // which can invalidate iterators and needs the mutex.
    Task task = std::move(*next);
    m_Tasks.erase(next);
    io_Lock.unlock();
    // The task is given its own due time, not the run clock, so delays chained from it do not
    // depend on how large the Advance steps are.
    task.work(task.due);
    io_Lock.lock();
  }
}

double LocalAdNetwork::NextUnit() {
  // SplitMix64: the same stream on every platform.
  uint64_t z = (m_RandomState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 53 bits and divides by 2^53, giving a value from 0 up to but not including 1. A
  // rate of 1 compared with "<" therefore always succeeds and a rate of 0 never does.
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

double LocalAdNetwork::LoadLatency() {
  const double min = m_Settings.LoadLatencyMinSeconds;
  const double max = m_Settings.LoadLatencyMaxSeconds;
  return min + (max - min) * NextUnit();
}

void LocalAdNetwork::PostMain(std::function<void(LocalAdNetwork&)> i_Call) {
  // The queued call holds a weak reference, so it is skipped if the network is gone by the time
  // the dispatcher runs it. This relies on the network being owned by a shared_ptr, as Create
  // arranges.
  std::weak_ptr<LocalAdNetwork> weak = weak_from_this();
  m_Dispatcher.Enqueue([weak, call = std::move(i_Call)] {
    if (std::shared_ptr<LocalAdNetwork> network = weak.lock()) call(*network);
  });
}

void LocalAdNetwork::SetSdkKey(const std::string&) {
  // The local network serves anyone; the key is accepted as a real SDK would store it.
}

void LocalAdNetwork::InitializeSdk(std::function<void()> i_OnInitialized) {
  SubmitNow([this, done = std::move(i_OnInitialized)](double i_Due) {
    if (m_Settings.NeverInitializes) return;
    Submit(i_Due + m_Settings.InitLatencySeconds, [this, done](double) {
      {
        // The flag is set before the callback is posted, so IsInitialized is already true when the
        // callback runs.
        std::lock_guard lock(m_Mutex);
        m_Initialized = true;
      }
      PostMain([done](LocalAdNetwork&) {
        if (done) done();
      });
    });
  });
}

bool LocalAdNetwork::IsInitialized() const {
  std::lock_guard lock(m_Mutex);
  return m_Initialized;
}

// Deliveries copy these lists under the lock and call the handlers after releasing it. A handler
// may therefore add callbacks without deadlock or disturbing the loop, and the additions are heard
// from a later delivery on.
void LocalAdNetwork::AddBannerCallbacks(BannerCallbacks i_Callbacks) {
  std::lock_guard lock(m_Mutex);
  m_BannerCallbacks.push_back(std::move(i_Callbacks));
}
void LocalAdNetwork::AddInterstitialCallbacks(InterstitialCallbacks i_Callbacks) {
  std::lock_guard lock(m_Mutex);
  m_InterstitialCallbacks.push_back(std::move(i_Callbacks));
}
void LocalAdNetwork::AddRewardedCallbacks(RewardedCallbacks i_Callbacks) {
  std::lock_guard lock(m_Mutex);
  m_RewardedCallbacks.push_back(std::move(i_Callbacks));
}

// --- banners (every callback on the main thread) --------------------------------------------

void LocalAdNetwork::CreateBanner(const std::string& i_AdUnitId, BannerPosition) {
  SubmitNow([this, unit = i_AdUnitId](double i_Due) {
    BannerUnit& banner = m_Banners[unit];
    if (banner.created) return;
    // Starts the unit afresh but keeps a placement set before creation. A show requested before
    // creation is forgotten.
    banner = BannerUnit{true, false, false, banner.placement};
    // Latency, fill and error are always drawn, in this order, so a request uses three draws
    // whether or not it fills. With four errors, a draw of 0.6 picks index 2. LoadErrors needs at
    // least one entry even at full fill, because the index is taken modulo its size.
    const double latency = LoadLatency();
    const bool filled = NextUnit() < m_Settings.FillRate;
    const LocalAdNetworkError error =
        m_Settings.LoadErrors[static_cast<size_t>(NextUnit() * m_Settings.LoadErrors.size()) %
                              m_Settings.LoadErrors.size()];
    Submit(i_Due + latency, [this, unit, filled, error](double) {
      BannerUnit& created = m_Banners[unit];
      if (!created.created) return;  // destroyed while loading
      if (filled) {
        created.loaded = true;
        BannerChanged(unit);
        return;
      }
      PostMain([unit, error](LocalAdNetwork& network) {
        if (auto screen = network.m_Screen.lock()) {
          screen->Comment("ad network: banner load failed: " + std::to_string(error.Code) + " " +
                          error.Description);
        }
        std::vector<BannerCallbacks> callbacks;
        {
          // Copied at delivery time, so callbacks added while this call was queued are heard too.
          std::lock_guard lock(network.m_Mutex);
          callbacks = network.m_BannerCallbacks;
        }
        for (const BannerCallbacks& c : callbacks) {
          if (c.LoadFailed) c.LoadFailed(unit, error.Code);
        }
      });
    });
  });
}

void LocalAdNetwork::BannerChanged(const std::string& i_AdUnitId) {
  const BannerUnit& banner = m_Banners[i_AdUnitId];
  // All three flags are needed, so showing and loading may finish in either order. A banner shown
  // while still loading appears when the load calls this again.
  const bool visible = banner.created && banner.loaded && banner.visible;
  // The screen gets copies because m_Banners belongs to the tasks and must not be read from the
  // main thread.
  PostMain([visible, placement = banner.placement](LocalAdNetwork& network) {
    if (auto screen = network.m_Screen.lock()) screen->SetBannerVisible(visible, placement);
  });
}

void LocalAdNetwork::DestroyBanner(const std::string& i_AdUnitId) {
  SubmitNow([this, unit = i_AdUnitId](double) {
    BannerUnit& banner = m_Banners[unit];
    // Clearing this flag also cancels a load in progress, which checks it on completion. The
    // placement is left in the record for a later creation.
    banner.created = false;
    banner.loaded = false;
    banner.visible = false;
    BannerChanged(unit);
  });
}

void LocalAdNetwork::ShowBanner(const std::string& i_AdUnitId) {
  SubmitNow([this, unit = i_AdUnitId](double) {
    m_Banners[unit].visible = true;
    BannerChanged(unit);
  });
}

void LocalAdNetwork::HideBanner(const std::string& i_AdUnitId) {
  SubmitNow([this, unit = i_AdUnitId](double) {
    m_Banners[unit].visible = false;
    BannerChanged(unit);
  });
}

void LocalAdNetwork::SetBannerBackgroundColor(const std::string&, Engine::Color) {
  // The local banner is drawn on its own white strip.
}

void LocalAdNetwork::SetBannerPlacement(const std::string& i_AdUnitId,
                                        const std::string& i_Placement) {
  SubmitNow([this, unit = i_AdUnitId, placement = i_Placement](double) {
    // Nothing is sent to the screen here; the new placement goes out with the next BannerChanged.
    m_Banners[unit].placement = placement;
  });
}

// --- full-screen ads ----------------------------------------------------------------------

void LocalAdNetwork::Load(eFormat i_Format, const std::string& i_AdUnitId) {
  // Both full-screen formats load in two tasks: the first claims the unit and draws the outcome,
  // the second publishes it after the latency. A repeated request that returns early uses no
  // draws.
  SubmitNow([this, i_Format, unit = i_AdUnitId](double i_Due) {
    {
      std::lock_guard lock(m_Mutex);
      FullScreenUnit& state =
          (i_Format == eFormat::Interstitial ? m_Interstitials : m_Rewarded)[unit];
      // A unit loads one ad at a time and keeps a loaded one until it is shown.
      if (state.loading || state.ready) return;
      state.loading = true;
    }
    const double latency = LoadLatency();
    const bool filled = NextUnit() < m_Settings.FillRate;
    const LocalAdNetworkError error =
        m_Settings.LoadErrors[static_cast<size_t>(NextUnit() * m_Settings.LoadErrors.size()) %
                              m_Settings.LoadErrors.size()];
    Submit(i_Due + latency, [this, i_Format, unit, filled, error](double) {
      std::vector<InterstitialCallbacks> interstitial;
      std::vector<RewardedCallbacks> rewarded;
      {
        std::lock_guard lock(m_Mutex);
        FullScreenUnit& state =
            (i_Format == eFormat::Interstitial ? m_Interstitials : m_Rewarded)[unit];
        // State is updated before any handler runs, so a Loaded handler finds the ad ready and a
        // LoadFailed handler can request a new load at once.
        state.loading = false;
        state.ready = filled;
        interstitial = m_InterstitialCallbacks;
        rewarded = m_RewardedCallbacks;
      }
      if (i_Format == eFormat::Interstitial) {
        // The interstitial's load outcomes are delivered on the main thread.
        PostMain([unit, filled, error, interstitial](LocalAdNetwork& network) {
          if (!filled) {
            if (auto screen = network.m_Screen.lock()) {
              screen->Comment("ad network: interstitial load failed: " +
                              std::to_string(error.Code) + " " + error.Description);
            }
          }
          for (const InterstitialCallbacks& c : interstitial) {
            if (filled && c.Loaded) c.Loaded(unit);
            if (!filled && c.LoadFailed) c.LoadFailed(unit, error.Code);
          }
        });
      } else {
        // Rewarded handlers run right here, inside the task, with the mutex released so that they
        // can call back into the network.
        for (const RewardedCallbacks& c : rewarded) {
          if (filled && c.Loaded) c.Loaded(unit);
          if (!filled && c.LoadFailed) c.LoadFailed(unit, error.Code);
        }
      }
    });
  });
}

void LocalAdNetwork::Show(eFormat i_Format, const std::string& i_AdUnitId,
                          const std::string& i_Placement) {
  SubmitNow([this, i_Format, unit = i_AdUnitId, placement = i_Placement](double) {
    bool ready;
    std::vector<InterstitialCallbacks> interstitial;
    std::vector<RewardedCallbacks> rewarded;
    {
      std::lock_guard lock(m_Mutex);
      FullScreenUnit& state =
          (i_Format == eFormat::Interstitial ? m_Interstitials : m_Rewarded)[unit];
      // One ad can be on screen at a time across both formats. A show refused for that reason
      // leaves the unit's loaded ad ready for later.
      ready = state.ready && !m_IsShowing;
      // A show uses the loaded ad up, whether it displays or fails.
      if (state.ready && !m_IsShowing) state.ready = false;
      interstitial = m_InterstitialCallbacks;
      rewarded = m_RewardedCallbacks;
    }
    // The failure draw is skipped when no ad could be shown, so a refused show does not shift the
    // random stream.
    const bool fails = !ready || NextUnit() < m_Settings.DisplayFailureRate;
    const int code = m_Settings.DisplayError.Code;
    if (fails) {
      if (i_Format == eFormat::Interstitial) {
        PostMain([unit, code, interstitial](LocalAdNetwork&) {
          for (const InterstitialCallbacks& c : interstitial) {
            if (c.FailedToDisplay) c.FailedToDisplay(unit, code);
          }
        });
      } else {
        for (const RewardedCallbacks& c : rewarded) {
          if (c.FailedToDisplay) c.FailedToDisplay(unit, code);
        }
      }
      return;
    }
    // Remains set until ReportAdClosed is processed; until then every other show fails.
    m_IsShowing = true;
    m_ShowingFormat = i_Format;
    m_ShowingUnit = unit;
    m_ShowingRewarded = false;
    PostMain([i_Format, placement](LocalAdNetwork& network) {
      if (auto screen = network.m_Screen.lock()) {
        if (i_Format == eFormat::Interstitial) {
          screen->PresentInterstitial(placement);
        } else {
          screen->PresentRewarded(placement);
        }
      }
    });
    // Displayed comes from the network's own thread.
    if (i_Format == eFormat::Interstitial) {
      for (const InterstitialCallbacks& c : interstitial) {
        if (c.Displayed) c.Displayed(unit);
      }
    } else {
      for (const RewardedCallbacks& c : rewarded) {
        if (c.Displayed) c.Displayed(unit);
      }
    }
  });
}

void LocalAdNetwork::ReportAdClosed() {
  SubmitNow([this](double) {
    // A repeated close report finds the flag cleared and raises nothing.
    if (!m_IsShowing) return;
    m_IsShowing = false;
    std::vector<InterstitialCallbacks> interstitial;
    std::vector<RewardedCallbacks> rewarded;
    {
      std::lock_guard lock(m_Mutex);
      interstitial = m_InterstitialCallbacks;
      rewarded = m_RewardedCallbacks;
    }
    if (m_ShowingFormat == eFormat::Interstitial) {
      for (const InterstitialCallbacks& c : interstitial) {
        if (c.Hidden) c.Hidden(m_ShowingUnit);
      }
    } else {
      for (const RewardedCallbacks& c : rewarded) {
        if (c.Hidden) c.Hidden(m_ShowingUnit);
      }
    }
  });
}

void LocalAdNetwork::ReportRewardWatched() {
  SubmitNow([this](double) {
    // Gives at most one reward per show, and only before the close. Watched, watched, closed
    // yields one ReceivedReward and one Hidden; closed, then watched yields only Hidden.
    if (!m_IsShowing || m_ShowingFormat != eFormat::Rewarded || m_ShowingRewarded) return;
    m_ShowingRewarded = true;
    std::vector<RewardedCallbacks> rewarded;
    {
      std::lock_guard lock(m_Mutex);
      rewarded = m_RewardedCallbacks;
    }
    for (const RewardedCallbacks& c : rewarded) {
      if (c.ReceivedReward) c.ReceivedReward(m_ShowingUnit);
    }
  });
}

void LocalAdNetwork::LoadInterstitial(const std::string& i_AdUnitId) {
  Load(eFormat::Interstitial, i_AdUnitId);
}

// An unknown unit counts as not ready and is not added to the map. True means an ad is loaded, but
// a show can still fail while another ad is on screen.
bool LocalAdNetwork::IsInterstitialReady(const std::string& i_AdUnitId) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Interstitials.find(i_AdUnitId);
  return it != m_Interstitials.end() && it->second.ready;
}

void LocalAdNetwork::ShowInterstitial(const std::string& i_AdUnitId,
                                      const std::string& i_Placement) {
  Show(eFormat::Interstitial, i_AdUnitId, i_Placement);
}

void LocalAdNetwork::LoadRewardedAd(const std::string& i_AdUnitId) {
  Load(eFormat::Rewarded, i_AdUnitId);
}

bool LocalAdNetwork::IsRewardedAdReady(const std::string& i_AdUnitId) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Rewarded.find(i_AdUnitId);
  return it != m_Rewarded.end() && it->second.ready;
}

void LocalAdNetwork::ShowRewardedAd(const std::string& i_AdUnitId, const std::string& i_Placement) {
  Show(eFormat::Rewarded, i_AdUnitId, i_Placement);
}

void LocalAdNetwork::ShowMediationDebugger() {
  std::ostringstream line;
  {
    std::lock_guard lock(m_Mutex);
    // Answers at once from the calling thread instead of queueing a task. The unit counts cover
    // units that were ever loaded or shown, not ads that are ready, and pending work includes
    // tasks due later.
    line << "ad network: " << (m_Initialized ? "initialised" : "not initialised") << ", fill "
         << m_Settings.FillRate << ", interstitial units " << m_Interstitials.size()
         << ", rewarded units " << m_Rewarded.size() << ", pending work " << m_Tasks.size();
  }
  if (auto screen = m_Screen.lock()) screen->Comment(line.str());
}

}  // namespace ZandrelSDKSlim
