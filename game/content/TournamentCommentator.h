// Tells a tournament as it happens, one line per moment a player would notice: the lobby filling,
// each round's mini-game and field, the player's strokes with what the recognizer made of them,
// the finishes, the qualification and who fell, the coins, and the final place. Lines go to a sink
// (the console of a headless run); the same session always tells the same story.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/characters/LobbyCharacterData.h"
#include "game/content/AutoPlayer.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Content {

class TournamentCommentator final : public Engine::Component {
 public:
  using Sink = std::function<void(const std::string&)>;

  // What a tournament came to, as the commentator saw it.
  struct Tally {
    int Tournaments = 0;  // tournaments finished (won or lost)
    int Won = 0;
    int Rounds = 0;  // rounds played by the player
    int StrokesAccepted = 0;
    int StrokesRejected = 0;
    int CoinsEarned = 0;
    std::vector<int> Places;  // the player's final place in each finished tournament
  };

  void SetSink(Sink i_Sink) { m_Sink = std::move(i_Sink); }
  const Tally& GetTally() const { return m_Tally; }

  // Says a line with the current time in front (also for whoever drives the session).
  void Say(const std::string& i_Line);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using eGameCycleType = Data::GameConstants::eGameCycleType;
  using eMiniGameType = Data::GameConstants::eMiniGameType;

  void phaseChanged(eGameCycleType i_Type);
  void miniGameSelected(eMiniGameType i_Type);
  void strokeDrawn(const AutoPlayer::Stroke& i_Stroke);
  void finished(const Data::LobbyCharacterPtr& i_Character, bool i_Qualified);
  void fallStarted();
  void tournamentOver(bool i_Won);
  void reportCoins();
  void flushAfterPlayerFinish();

  Sink m_Sink;
  Tally m_Tally;
  eGameCycleType m_Phase = eGameCycleType::LobbyWelcome;
  bool m_IsTournamentOpen = false;
  bool m_IsFieldAnnounced = false;
  int m_FinishPlace = 0;
  AutoPlayer::Stroke m_LastStroke;
  bool m_HasStroke = false;
  // What to say once the player's own finish has been told.
  std::function<void()> m_AfterPlayerFinish;
  int m_CoinsPending = 0;  // credited since the last report
  int m_CoinTotal = 0;
  std::vector<Data::LobbyCharacterPtr> m_InGame;  // who was still in before the falls
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::Content
