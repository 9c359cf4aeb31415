// A mediation adapter for the ads manager's tests: initialises when told, reports what is
// available as the test sets it, and records every request; the test answers requests through
// the records it was given.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ads/IMediationNetwork.h"

namespace AdsTests {

// Stands in for a mediation adapter by recording what the manager asks and doing nothing on its
// own. Init parks its callback until the test calls FinishInit, and the show methods log a line
// and keep the event record, through which the test later reports shown, closed or failed.
// Availability is whatever the test last set; showing or loading an ad does not change it.
class TestNetwork final : public Engine::Component, public ZandrelSDKSlim::IMediationNetwork {
 public:
  bool interstitialReady = false;
  bool videoReady = false;
  int initCalls = 0;
  int loads = 0;
  std::vector<std::string> calls;
  std::shared_ptr<ZandrelSDKSlim::BannerEvents> banner;
  std::shared_ptr<ZandrelSDKSlim::InterstitialEvents> interstitial;
  std::shared_ptr<ZandrelSDKSlim::RewardVideoEvents> video;
  std::function<void()> pendingInit;

  // The network answers the initialisation.
  void FinishInit() {
    // Set before the callback runs, so code inside it that asks IsInit() already sees true.
    m_IsInit = true;
    // The callback is taken out before it is called, so a second FinishInit runs nothing. Without
    // an earlier Init only the flag changes.
    if (auto done = std::exchange(pendingInit, {})) done();
  }

  bool IsInit() const override { return m_IsInit; }
  void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
  void Init(std::function<void()> i_Done) override {
    ++initCalls;
    // A second Init replaces a callback that is still waiting, while initCalls counts both.
    pendingInit = std::move(i_Done);
  }
  void OnValidate() override {}
  void SetRefs() override {}
  bool IsInterstitialAvailable() const override { return interstitialReady; }
  bool IsRewardVideoAvailable() const override { return videoReady; }
  void ShowBanner(std::shared_ptr<ZandrelSDKSlim::BannerEvents> i_Events) override {
    // The placement is read before the record is moved away below. The record must not be null.
    calls.push_back("banner " + i_Events->PlacementId);
    banner = std::move(i_Events);
  }
  void ShowInterstitial(std::shared_ptr<ZandrelSDKSlim::InterstitialEvents> i_Events) override {
    calls.push_back("interstitial " + i_Events->PlacementId);
    interstitial = std::move(i_Events);
  }
  void ShowRewardVideo(std::shared_ptr<ZandrelSDKSlim::RewardVideoEvents> i_Events) override {
    calls.push_back("video " + i_Events->PlacementId);
    video = std::move(i_Events);
  }
  void HideBanner() override { calls.push_back("hide banner"); }
  void DestroyBanner() override { calls.push_back("destroy banner"); }
  // Counted apart from `calls`, so loads do not disturb tests that compare the whole list of
  // requests.
  void LoadInterstitial() override { ++loads; }
  void ShowMediationDebugger() override { calls.push_back("debugger"); }
  void OnApplicationPause(bool i_Paused) override {
    calls.push_back(i_Paused ? "paused" : "resumed");
  }
  Engine::Event<>& OnInterstitialAdReadyEvent() override { return m_Ready; }
  Engine::Event<>& OnInitializedCallback() override { return m_Initialized; }
  ZandrelSDKSlim::IBanner* Banner() const override { return nullptr; }
  ZandrelSDKSlim::IInterstitial* Interstitial() const override { return nullptr; }
  ZandrelSDKSlim::IRewardVideo* RewardVideo() const override { return nullptr; }

  int Count(const std::string& i_Prefix) const {
    int n = 0;
    // rfind from position 0 can match only at the start, so "banner" counts "banner Menu" but not
    // "hide banner".
    for (const std::string& c : calls) n += c.rfind(i_Prefix, 0) == 0 ? 1 : 0;
    return n;
  }

 private:
  bool m_IsInit = false;
  Engine::Event<> m_Ready;
  Engine::Event<> m_Initialized;
};

}  // namespace AdsTests
