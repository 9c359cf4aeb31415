// The current round of a mini-game.
#include "game/tournament/MiniGameCurrentData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace ZR::Game::Data {

MiniGameCurrentData::MiniGameCurrentData(std::vector<LobbyCharacterPtr> i_LobbyCharacterDatas,
                                         int i_QualifiedCount)
    : LobbyCharacterDatas(std::move(i_LobbyCharacterDatas)), QualifiedCount(i_QualifiedCount) {
  // Null entries go first, because the loop below and FinishRace dereference each pointer
  // unchecked.
  std::erase(LobbyCharacterDatas, nullptr);
  for (const LobbyCharacterPtr& c : LobbyCharacterDatas) c->MiniGameState = eMiniGameState::Game;
}

LobbyCharacterPtr MiniGameCurrentData::GetCharacter(int i_Index) const {
  // The empty case has to return before the clamp, whose upper bound would be -1, below its lower
  // bound. With 4 contestants, index -1 gives the first and index 9 the last.
  if (LobbyCharacterDatas.empty()) return nullptr;
  const int last = static_cast<int>(LobbyCharacterDatas.size()) - 1;
  return LobbyCharacterDatas[static_cast<size_t>(std::clamp(i_Index, 0, last))];
}

bool MiniGameCurrentData::AddCharacterFinished(const LobbyCharacterPtr& i_Character) {
  if (!i_Character || i_Character->MiniGameState != eMiniGameState::Game) return false;
  if (std::find(LobbyCharacterDatas.begin(), LobbyCharacterDatas.end(), i_Character) ==
      LobbyCharacterDatas.end()) {
    return false;
  }
  // Losing finishers are counted too, so the number can pass QualifiedCount. With 2 places, the
  // third finisher makes it 3 and fails.
  FinishedCountNow += 1;
  i_Character->MiniGameState =
      FinishedCountNow <= QualifiedCount ? eMiniGameState::Win : eMiniGameState::Fail;
  return true;
}

// Example: 3 places, 1 finisher and 4 undecided. Two random draws win, the count reaches 3, and
// the remaining two fail.
void MiniGameCurrentData::FinishRace() {
  while (FinishedCountNow < QualifiedCount) {
    // Rebuilt on each pass, so the winner just drawn cannot be drawn again.
    std::vector<LobbyCharacterData*> undecided;
    for (const LobbyCharacterPtr& c : LobbyCharacterDatas) {
      if (c->MiniGameState == eMiniGameState::Game) undecided.push_back(c.get());
    }
    // With fewer undecided contestants than open places, the surplus places stay empty.
    if (undecided.empty()) break;
    undecided[static_cast<size_t>(Engine::Random::Below(static_cast<int>(undecided.size())))]
        ->MiniGameState = eMiniGameState::Win;
    FinishedCountNow += 1;
  }
  for (const LobbyCharacterPtr& c : LobbyCharacterDatas) {
    if (c->MiniGameState == eMiniGameState::Game) c->MiniGameState = eMiniGameState::Fail;
  }
}

}  // namespace ZR::Game::Data
