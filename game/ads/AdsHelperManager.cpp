// Rewarded videos for the game's screens, over whatever source the ads manager registers.
#include "game/ads/AdsHelperManager.h"

#include <utility>

#include "game/core/SingletonRegistry.h"

namespace ZR::Game::Managers {
namespace {

std::unique_ptr<AdsHelperManager>& Slot() {
  static std::unique_ptr<AdsHelperManager> instance;
  return instance;
}

}  // namespace

AdsHelperManager& AdsHelperManager::Instance() {
  std::unique_ptr<AdsHelperManager>& slot = Slot();
  if (!slot) {
    slot.reset(new AdsHelperManager());
    ZandrelSDKSlim::SingletonRegistry::Track([] { Slot().reset(); });
  }
  return *slot;
}

bool AdsHelperManager::IsRewardVideoLoaded() const {
  const std::shared_ptr<IRewardVideoSource> source = m_Source.lock();
  return source && source->IsRewardVideoLoaded();
}

void AdsHelperManager::ShowRewardVideo(const std::string& i_PlacementId,
                                       RewardVideoClose i_RewardVideoClose) {
  const std::shared_ptr<IRewardVideoSource> source = m_Source.lock();
  if (!source || !source->IsRewardVideoLoaded()) return;

  // The music state is read from the switch when the video starts and put back when it closes,
  // so a player who had muted music keeps it muted.
  std::weak_ptr<IMusicSwitch> music = m_Music;
  bool wasMuted = false;
  if (const std::shared_ptr<IMusicSwitch> live = music.lock()) {
    wasMuted = live->IsMusicMuted();
    live->SetMusicMuted(true);
  }

  auto answered = std::make_shared<bool>(false);
  source->Show(i_PlacementId, [music, wasMuted, answered,
                               close = std::move(i_RewardVideoClose)](bool i_IsRVSuccess) {
    // A second close would grant the reward twice.
    if (*answered) return;
    *answered = true;
    if (const std::shared_ptr<IMusicSwitch> live = music.lock()) live->SetMusicMuted(wasMuted);
    if (close) close(i_IsRVSuccess);
  });
}

void AdsHelperManager::SetRewardVideoSource(std::weak_ptr<IRewardVideoSource> i_Source) {
  m_Source = std::move(i_Source);
}

void AdsHelperManager::SetMusicSwitch(std::weak_ptr<IMusicSwitch> i_Switch) {
  m_Music = std::move(i_Switch);
}

}  // namespace ZR::Game::Managers
