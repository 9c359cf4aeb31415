// Loading the configuration with its gesture catalogue, and starting a new tournament's values.
#include "game/core/GameConfig.h"

#include "engine/assets/AssetError.h"

namespace ZR::Game::Data {

GameConfig GameConfig::LoadAsset(const Engine::Assets& assets) {
  GameConfig config = assets.Load<GameConfig>(kAssetPath);
  // DescribeRecord below has no field for GesturesData, so the load above does not fill it. It
  // must be set before the check, which would otherwise find no entry for the first listed
  // gesture.
  config.GesturesData = GestureTemplatesAsset::Load(assets);
  const auto& levels = config.Levels.m_LevelGesturesData.m_LevelGestures;
  for (size_t i = 0; i < levels.size(); ++i) {
    for (size_t j = 0; j < levels[i].m_Gestures.size(); ++j) {
      const GestureType::eType type = levels[i].m_Gestures[j];
      bool catalogued = false;
      // Duplicate catalogue entries do no harm, since one match is enough.
      for (const auto& gesture : config.GesturesData.gestures) catalogued |= gesture.type == type;
      if (catalogued) continue;
      // The first miss ends the load. Both indices count from zero: the first gesture of the third
      // entry is reported as /Levels/m_LevelGesturesData/m_LevelGestures/2/m_Gestures/0.
      throw Engine::AssetError(kAssetPath,
                               "/Levels/m_LevelGesturesData/m_LevelGestures/" + std::to_string(i) +
                                   "/m_Gestures/" + std::to_string(j),
                               "the gesture type " + std::string(GestureType::Name(type)) +
                                   " has no entry in the gesture catalogue (" +
                                   std::string(GestureTemplatesAsset::kPath) + ")");
    }
  }
  return config;
}

// LoadAsset does not call this, so a freshly loaded configuration still needs it before its
// per-tournament values are drawn.
void GameConfig::InitNewGame() {
  Settings.InitNewGame();
  Characters.InitNewGame();
}

void DescribeRecord(Engine::RecordSchema<GameConfig>& r) {
  // Brings in ResolutionsData, the only field the base describes; AdsMediation is not read from
  // this JSON.
  r.template Include<ZandrelSDKSlim::GameConfigBase>();
  r.Field("Characters", &GameConfig::Characters);
  r.Field("Settings", &GameConfig::Settings);
  r.Field("Debug", &GameConfig::Debug);
  r.Field("Input", &GameConfig::Input);
  r.Field("GamePlay", &GameConfig::GamePlay);
  r.Field("Levels", &GameConfig::Levels);
  r.Field("HUD", &GameConfig::HUD);
  r.Field("Player", &GameConfig::Player);
  r.Field("Camera", &GameConfig::Camera);
  r.Field("FadeData", &GameConfig::FadeData);
}

}  // namespace ZR::Game::Data
