// The remote values file of the data folder, read by the local stand-in of the remote service:
// a bad file is skipped with a warning, and every value then still reads.
#include <cstdint>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "fuzz/FuzzScratch.h"
#include "game/core/FirebaseRemoteConfigBase.h"

namespace {

std::filesystem::path ValuesFile() {
  return GlyphGauntlet::Fuzz::ScratchFolder() / "remote_config.json";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetEnabled(false);
  ZandrelSDKSlim::FirebaseRemoteConfigBase::SetLocalValuesPath(ValuesFile());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GlyphGauntlet::Fuzz::WriteInput(ValuesFile(), data, size);
  Engine::PlayerPrefs::Close();  // a fresh in-memory store for every input
  ZandrelSDKSlim::FirebaseRemoteConfigBase holder;
  holder.OnCreated();
  holder.Fetch([](bool) {});
  holder.ForEachValue([](const auto& value) { (void)value.Value(); });
  (void)holder.IsInterstitialTimeBased();
  return 0;
}
