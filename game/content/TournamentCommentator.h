// Tells a tournament as it happens, one line per moment a player would notice: the lobby filling,
// each round's mini-game and field, the player's strokes with what the recognizer made of them,
// the finishes, the qualification and who fell, the coins, and the final place. Lines go to a sink
// (the console of a headless run); the same session always tells the same story.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/characters/LobbyCharacterData.h"
#include "game/content/AutoPlayer.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Content {

class MiniGameContents;

class TournamentCommentator final : public Engine::Component {
 public:
  using Sink = std::function<void(const std::string&)>;

  // The player's rounds of one mini-game.
  struct MiniGameTally {
    int Rounds = 0;  // rounds of it played by the player
    int Won = 0;     // of those, the ones the player went through
  };

  // What a tournament came to, as the commentator saw it.
  struct Tally {
    int Tournaments = 0;  // tournaments finished (won or lost)
    int Won = 0;
    int Rounds = 0;  // rounds played by the player
    int StrokesAccepted = 0;
    int StrokesRejected = 0;
    int CoinsEarned = 0;
    std::vector<int> Places;  // the player's final place in each finished tournament
    // Per mini-game type, those the player played.
    std::map<Data::GameConstants::eMiniGameType, MiniGameTally> MiniGames;
  };

  // The mini-game's name as the commentary says it ("Running", "Pistol duel", ...).
  static std::string MiniGameName(Data::GameConstants::eMiniGameType i_Type);

  void SetSink(Sink i_Sink) { m_Sink = std::move(i_Sink); }
  // The built mini-games, whose contents add lines of their own.
  void SetContents(std::shared_ptr<const MiniGameContents> i_Contents);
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
  void subscribeContents();

  Sink m_Sink;
  Tally m_Tally;
  eGameCycleType m_Phase = eGameCycleType::LobbyWelcome;
  bool m_IsTournamentOpen = false;
  bool m_IsFieldAnnounced = false;
  int m_FinishPlace = 0;
  eMiniGameType m_MiniGame = eMiniGameType::Running;  // the mini-game of the round
  AutoPlayer::Stroke m_LastStroke;
  bool m_HasStroke = false;
  // What to say once the player's own finish has been told.
  std::function<void()> m_AfterPlayerFinish;
  int m_CoinsPending = 0;  // credited since the last report
  int m_CoinTotal = 0;
  std::vector<Data::LobbyCharacterPtr> m_InGame;  // who was still in before the falls
  std::vector<Engine::Subscription> m_Subscriptions;
  std::shared_ptr<const MiniGameContents> m_Contents;
  std::vector<Engine::Subscription> m_ContentSubscriptions;
};

}  // namespace ZR::Game::Content
