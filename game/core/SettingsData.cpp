// The JSON fields of the records in SettingsData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/SettingsData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<SettingsData>& r) {
  r.Field("ShowDrawPanel", &SettingsData::ShowDrawPanel);
  r.Field("Haptic", &SettingsData::Haptic);
  r.Field("ClaimAnimationV4", &SettingsData::ClaimAnimationV4);
  r.Field("TimerGo", &SettingsData::TimerGo);
  r.Field("ColorSchemesData", &SettingsData::ColorSchemesData);
  r.Field("FeverProgress", &SettingsData::FeverProgress);
  r.Field("FeverData", &SettingsData::FeverData);
  r.Field("LevelCompleteReward", &SettingsData::LevelCompleteReward);
  r.Field("Tutorial", &SettingsData::Tutorial);
  r.Field("Lobby", &SettingsData::Lobby);
  r.Field("MiniGames", &SettingsData::MiniGames);
}

}  // namespace ZR::Game::Data
