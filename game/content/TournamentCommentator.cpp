// The running commentary of a tournament.
#include "game/content/TournamentCommentator.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/EnumNames.h"
#include "engine/core/Time.h"
#include "game/characters/CharacterBase.h"
#include "game/content/MiniGameContents.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/managers/CoinManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/LobbyManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/tournament/lobby/Lobby.h"

namespace ZR::Game::Content {

namespace {

using Characters::CharacterBase;
using eType = Data::GestureType::eType;

// A value that has no registered enum name reads as "nothing" in the line.
std::string gestureName(eType i_Type) {
  return std::string(Engine::EnumToName(i_Type).value_or("nothing"));
}

// The last two digits are checked first because 11, 12 and 13 take "th": 12 gives "12th" and 111
// gives "111th", while 22 passes the check and gives "22nd".
std::string ordinal(int i_Place) {
  const int lastTwo = i_Place % 100;
  const char* suffix = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    if (i_Place % 10 == 1) suffix = "st";
    if (i_Place % 10 == 2) suffix = "nd";
    if (i_Place % 10 == 3) suffix = "rd";
  }
  return std::to_string(i_Place) + suffix;
}

// A null character is still told, as "someone", so a finish without lobby data does not break the
// line.
std::string nameOf(const Data::LobbyCharacterPtr& i_Character) {
  if (!i_Character) return "someone";
  return i_Character->IsPlayer ? "You (" + i_Character->CharacterName() + ")"
                               : i_Character->CharacterName();
}

// Gives 0 when there is no lobby manager, so callers need no check of their own; tournamentOver
// raises that 0 to 1 before using it as a place.
int inGameCount() {
  return Managers::LobbyManager::IsInstanceNull()
             ? 0
             : Managers::LobbyManager::Instance().CharacterInGameCount();
}

}  // namespace

void TournamentCommentator::Say(const std::string& i_Line) {
  if (!m_Sink) return;
  char stamp[24];
  std::snprintf(stamp, sizeof stamp, "[%6.1fs] ", static_cast<double>(Engine::Time::time()));
  m_Sink(stamp + i_Line);
}

// The old contents' subscriptions are dropped before new ones are made, so no line is told twice.
// While the component is disabled only the contents are stored, and OnEnable subscribes to them
// later.
void TournamentCommentator::SetContents(std::shared_ptr<const MiniGameContents> i_Contents) {
  m_Contents = std::move(i_Contents);
  m_ContentSubscriptions.clear();
  if (isActiveAndEnabled()) subscribeContents();
}

// Appends to m_ContentSubscriptions without clearing it, so the list must be empty on entry;
// SetContents and OnDisable both see to that.
void TournamentCommentator::subscribeContents() {
  if (!m_Contents) return;
  for (const MiniGameContents::Loaded& loaded : m_Contents->Contents()) {
    if (!loaded.Content) continue;
    for (Engine::Subscription& s :
         loaded.Content->Commentate([this](const std::string& i_Line) { Say(i_Line); })) {
      m_ContentSubscriptions.push_back(std::move(s));
    }
  }
}

// The handlers capture this, so their subscriptions are held in the two lists that OnDisable
// empties.
void TournamentCommentator::OnEnable() {
  subscribeContents();
  m_Subscriptions.push_back(Managers::GameCycleManager::UpdateListeners.Subscribe(
      [this](eGameCycleType i_Type) { phaseChanged(i_Type); }));
  m_Subscriptions.push_back(Managers::MiniGamesManager::NewMiniGameSelectedListeners.Subscribe(
      [this](eMiniGameType i_Type) { miniGameSelected(i_Type); }));
  m_Subscriptions.push_back(AutoPlayer::StrokeListeners.Subscribe(
      [this](const AutoPlayer::Stroke& i_Stroke) { strokeDrawn(i_Stroke); }));
  m_Subscriptions.push_back(Objects::ButtonGestureInput::VerdictListeners.Subscribe(
      [this](const Data::GestureJudge::Verdict& i_Verdict) {
        std::string line = "  stroke: ";
        // strokeDrawn has stored what was asked and drawn before the verdict arrives; a verdict
        // with no stored stroke is told simply as "a stroke".
        if (m_HasStroke) {
          line += m_LastStroke.Drawn == m_LastStroke.Asked
                      ? "drew the " + gestureName(m_LastStroke.Drawn)
                      : "asked for a " + gestureName(m_LastStroke.Asked) + ", drew a " +
                            gestureName(m_LastStroke.Drawn) + " by mistake";
          if (m_LastStroke.Hesitated) line += " after a moment's doubt";
        } else {
          line += "a stroke";
        }
        char score[32];
        std::snprintf(score, sizeof score, " (score %.2f)", static_cast<double>(i_Verdict.score()));
        line += i_Verdict.Accepted ? " -> " + gestureName(i_Verdict.Type) + score + ", accepted"
                                   : " -> not recognized" + std::string(score);
        (i_Verdict.Accepted ? m_Tally.StrokesAccepted : m_Tally.StrokesRejected)++;
        // The stored stroke serves one verdict only; left set, it would describe the next one as
        // well.
        m_HasStroke = false;
        Say(line);
      }));
  m_Subscriptions.push_back(CharacterBase::StateUpdatedListeners.Subscribe(
      [this](CharacterBase& i_Character, CharacterBase::eState i_State) {
        // Every state other than Run counts as a finish, and only Victory as a qualified one.
        if (i_State == CharacterBase::eState::Run) return;
        finished(i_Character.LobbyCharacterData(), i_State == CharacterBase::eState::Victory);
      }));
  m_Subscriptions.push_back(
      Objects::Lobby::StartFallListeners.Subscribe([this] { fallStarted(); }));

  // Pickups are only summed here and told together by reportCoins: +5 and then +10 with a last
  // total of 110 become "Coins: +15, 110 in the purse."
  m_Subscriptions.push_back(Managers::CoinManager::Instance().CoinPickUpListeners.Subscribe(
      [this](int i_Total, int i_Added) {
        m_CoinsPending += i_Added;
        m_CoinTotal = i_Total;
      }));
}

// Coins enter the tally here, not at pickup, so the tally trails until the next report. Zeroing
// the pending sum keeps them from being counted twice.
void TournamentCommentator::reportCoins() {
  if (m_CoinsPending == 0) return;
  m_Tally.CoinsEarned += m_CoinsPending;
  Say("Coins: +" + std::to_string(m_CoinsPending) + ", " + std::to_string(m_CoinTotal) +
      " in the purse.");
  m_CoinsPending = 0;
}

// The pending line goes first, since after a defeat it also closes the tournament and records its
// place.
void TournamentCommentator::OnDisable() {
  flushAfterPlayerFinish();
  m_Subscriptions.clear();
  m_ContentSubscriptions.clear();
}

void TournamentCommentator::phaseChanged(eGameCycleType i_Type) {
  // If the player's finish was never heard, the held line is told now, before anything of the new
  // phase.
  flushAfterPlayerFinish();
  const eGameCycleType previous = m_Phase;
  m_Phase = i_Type;
  // A repeated phase is ignored, except the welcome: m_Phase starts as LobbyWelcome, so the first
  // welcome would otherwise go unsaid.
  if (i_Type == previous && i_Type != eGameCycleType::LobbyWelcome) return;
  const int round = Managers::GameCycleManager::Instance().Round();
  switch (i_Type) {
    case eGameCycleType::LobbyWelcome:
      // tournamentOver clears the open flag, so this is reached only when a tournament was
      // abandoned midway. Such a tournament is not added to the tally.
      if (m_IsTournamentOpen && previous != eGameCycleType::LobbyWelcome) {
        Say("The tournament is left unfinished.");
      }
      m_IsTournamentOpen = true;
      m_IsFieldAnnounced = false;
      Say("Welcome to the lobby. Tap to start a tournament.");
      break;
    case eGameCycleType::LobbySearch:
      Say("Looking for contestants...");
      break;
    case eGameCycleType::SearchMiniGame:
      break;
    case eGameCycleType::MiniGame:
      m_FinishPlace = 0;
      Say("Round " + std::to_string(round) + " starts: ready, steady...");
      break;
    // The player's own finish line comes first (it is heard after the phase changes).
    case eGameCycleType::MiniGameWin:
      ++m_Tally.Rounds;
      ++m_Tally.MiniGames[m_MiniGame].Rounds;
      ++m_Tally.MiniGames[m_MiniGame].Won;
      // The round number is captured by value, because the line may be spoken after the phase has
      // moved on.
      m_AfterPlayerFinish = [this, round] {
        Say("You made it through round " + std::to_string(round) + "!");
      };
      break;
    case eGameCycleType::MiniGameDefeat:
      ++m_Tally.Rounds;
      ++m_Tally.MiniGames[m_MiniGame].Rounds;
      // Closing the tournament waits along with the line, so the final place is told after the
      // player's finish and is worked out from the field at that moment.
      m_AfterPlayerFinish = [this, round] {
        Say("Knocked out in round " + std::to_string(round) + ".");
        tournamentOver(false);
      };
      break;
    case eGameCycleType::LobbyQualified:
      // Notes who is still in before the falls; fallStarted later compares this list with each
      // character's current IsInGame.
      m_InGame.clear();
      if (!Managers::LobbyManager::IsInstanceNull()) {
        for (const auto& c : Managers::LobbyManager::Instance().CharacterDatas()) {
          if (c && c->IsInGame) m_InGame.push_back(c);
        }
      }
      reportCoins();
      Say("Back in the lobby for the qualification.");
      break;
    case eGameCycleType::LobbyWinner:
      tournamentOver(true);
      break;
  }
}

std::string TournamentCommentator::MiniGameName(eMiniGameType i_Type) {
  switch (i_Type) {
    case eMiniGameType::Running:
      return "Running";
    case eMiniGameType::PistolDuel:
      return "Pistol duel";
    case eMiniGameType::MagicDuel:
      return "Magic duel";
    case eMiniGameType::Climbing:
      return "Climbing";
    case eMiniGameType::BalloonsWar:
      return "Balloon wars";
  }
  return "a mini-game";
}

void TournamentCommentator::miniGameSelected(eMiniGameType i_Type) {
  // Stored before the manager check, because phaseChanged files the round's result under this
  // type.
  m_MiniGame = i_Type;
  if (Managers::MiniGamesManager::IsInstanceNull()) return;
  const auto& games = Managers::MiniGamesManager::Instance();
  const int round = Managers::GameCycleManager::Instance().Round();
  // The field is announced once per tournament; only the welcome phase resets the flag.
  if (!m_IsFieldAnnounced) {
    m_IsFieldAnnounced = true;
    Say(std::to_string(inGameCount()) + " contestants are in. Let the games begin!");
  }
  std::string line = "Round " + std::to_string(round) + ": " + MiniGameName(i_Type) + " with " +
                     std::to_string(games.PlayerCount()) + " players, " +
                     std::to_string(games.QualifiedCount()) +
                     (games.QualifiedCount() == 1 ? " goes" : " go") + " through";
  if (games.IsFinalRound()) line += " -- the final!";
  Say(line);
}

void TournamentCommentator::strokeDrawn(const AutoPlayer::Stroke& i_Stroke) {
  m_LastStroke = i_Stroke;
  m_HasStroke = true;
}

void TournamentCommentator::finished(const Data::LobbyCharacterPtr& i_Character, bool i_Qualified) {
  // The win and defeat phases are let through too, because the player's finish arrives after the
  // phase has changed. States changed in the lobby are ignored.
  if (m_Phase != eGameCycleType::MiniGame && m_Phase != eGameCycleType::MiniGameWin &&
      m_Phase != eGameCycleType::MiniGameDefeat) {
    return;
  }
  ++m_FinishPlace;
  Say("  " + ordinal(m_FinishPlace) + " over the line: " + nameOf(i_Character) +
      (i_Qualified ? ", qualified" : ", too late"));
  if (i_Character && i_Character->IsPlayer) flushAfterPlayerFinish();
}

void TournamentCommentator::flushAfterPlayerFinish() {
  if (!m_AfterPlayerFinish) return;
  auto line = std::move(m_AfterPlayerFinish);
  // Emptied before the call, since a moved-from std::function has no guaranteed state; the held
  // line therefore runs once.
  m_AfterPlayerFinish = nullptr;
  line();
}

void TournamentCommentator::fallStarted() {
  // Whoever was in before the falls and is out now has just fallen.
  for (auto it = m_InGame.begin(); it != m_InGame.end();) {
    if (*it && !(*it)->IsInGame) {
      Say("  " + nameOf(*it) + " falls out of the tournament.");
      // Removing the fallen from the list keeps a later fall from naming them again.
      it = m_InGame.erase(it);
    } else {
      ++it;
    }
  }
}

void TournamentCommentator::tournamentOver(bool i_Won) {
  // Closes a tournament once; further calls change nothing until the next welcome opens a new one.
  if (!m_IsTournamentOpen) return;
  m_IsTournamentOpen = false;
  reportCoins();
  ++m_Tally.Tournaments;
  // A loss takes the number of contestants still in as the place: 7 left gives "7th", and a count
  // of 0 is raised to 1.
  const int place = i_Won ? 1 : std::max(inGameCount(), 1);
  m_Tally.Places.push_back(place);
  if (i_Won) {
    ++m_Tally.Won;
    Say("You win the tournament! Final place: 1st.");
  } else {
    Say("Final place: " + ordinal(place) + ".");
  }
}

}  // namespace ZR::Game::Content
