// One asset file (GG_FUZZED_ASSET) replaced by the fuzzer's input in a copy of the shipped
// assets, then the game's whole start-up loading: the configuration, then every file the scene
// reads. Anything but an asset error -- a crash, another exception, a sanitizer report -- is a
// finding.
#include <cstdint>
#include <filesystem>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzScratch.h"
#include "game/content/GameScene.h"
#include "game/core/ConfigAssets.h"

namespace {

const std::filesystem::path& AssetCopy() {
  static const std::filesystem::path root = [] {
    const std::filesystem::path copy = GlyphGauntlet::Fuzz::ScratchFolder() / "assets";
    std::filesystem::copy(GG_SOURCE_DIR "/assets", copy, std::filesystem::copy_options::recursive);
    return copy;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetEnabled(false);
  AssetCopy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GlyphGauntlet::Fuzz::WriteInput(AssetCopy() / GG_FUZZED_ASSET, data, size);
  try {
    const Engine::Assets assets(AssetCopy());
    ZR::Game::Data::ConfigAssets::LoadAll(assets);
    const ZR::Game::Content::GameScene scene(assets);
  } catch (const Engine::AssetError&) {
    // The clean refusal the app turns into exit code 2.
  }
  return 0;
}
