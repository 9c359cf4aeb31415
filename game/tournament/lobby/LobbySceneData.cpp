// The JSON fields of the records in LobbySceneData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/tournament/lobby/LobbySceneData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Objects {

void DescribeRecord(Engine::RecordSchema<FallData>& r) {
  r.Field("Time", &FallData::Time).Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("Position", &FallData::Position);
  r.Field("Ease", &FallData::Ease);
}

void DescribeRecord(Engine::RecordSchema<PodiumData>& r) {
  r.Field("IdleIndexes", &PodiumData::IdleIndexes);
  r.Field("DanceIndexes", &PodiumData::DanceIndexes);
  r.Field("FallData", &PodiumData::FallData);
  r.Field("FallColor", &PodiumData::FallColor);
  r.Field("QualifiedColor", &PodiumData::QualifiedColor);
}

void DescribeRecord(Engine::RecordSchema<BoardColorsData>& r) {
  r.Field("Search", &BoardColorsData::Search);
  r.Field("Remain", &BoardColorsData::Remain);
  r.Field("Qualified", &BoardColorsData::Qualified);
}

void DescribeRecord(Engine::RecordSchema<LobbySceneData>& r) {
  r.Field("PositionData", &LobbySceneData::PositionData);
  r.Field("Podium", &LobbySceneData::Podium);
  r.Field("Board", &LobbySceneData::Board);
}

}  // namespace ZR::Game::Objects
