// What the fail screen shows when it opens.
#include "game/ui/results/LevelFailController.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/TextFormat.h"
#include "game/core/StorageManager.h"
#include "game/tournament/LobbyManager.h"

namespace ZR::Game::UI {

int LevelFailController::m_OldBestRanking() {
  return Engine::PlayerPrefs::GetInt(k_OldBestRankingKey, k_OldBestRankingDefault);
}

void LevelFailController::SetOldBestRanking(int i_Value) {
  Engine::PlayerPrefs::SetInt(k_OldBestRankingKey, i_Value);
}

void LevelFailController::OnEnable() {
  Engine::Text* placeText = m_TextPlace.Get();
  if (!m_PlaceFormat && placeText != nullptr) m_PlaceFormat = placeText->text();

  const int bestRanking = Managers::StorageManager::Instance().BestRanking();
  // Without a roster there is no place to show: the text keeps its content and no badge shows.
  const bool hasPlace = !Managers::LobbyManager::IsInstanceNull();
  const int place = hasPlace ? Managers::LobbyManager::Instance().CharacterInGameCount() : 0;
  if (hasPlace && placeText != nullptr && m_PlaceFormat) {
    placeText->SetText(Engine::TextFormat::Format(*m_PlaceFormat, place));
  }
  if (Engine::GameObject* badge = m_BestRanking.Get()) {
    badge->SetActive(hasPlace && place == bestRanking && m_OldBestRanking() != bestRanking);
  }
  SetOldBestRanking(bestRanking);
}

}  // namespace ZR::Game::UI
