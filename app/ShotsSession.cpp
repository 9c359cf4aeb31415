// Screenshots of a tournament's moments.
#include "app/ShotsSession.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "app/StandInArt.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "frontend/Png.h"
#include "game/ads/AdsManager.h"
#include "game/ads/LocalAdNetworkHost.h"
#include "game/content/AutoPlayer.h"
#include "game/content/MiniGameContents.h"
#include "game/core/GameConstants.h"
#include "game/managers/CoinManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/tournament/lobby/Lobby.h"
#include "game/ui/countdown/TimerGo.h"

namespace GlyphGauntlet {

namespace {

using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;

double Now() { return Engine::Time::unscaledTimeAsDouble(); }

// After its event, each moment is caught once what it shows has come on screen (screens fade
// and slide in; the lobby fills; a mini-game needs a move or two to look like one).
struct Delay {
  static constexpr double Welcome = 1.0;
  static constexpr double Search = 1.5;
  static constexpr double Roulette = 1.0;
  static constexpr double Countdown = 0.3;
  static constexpr double MiniGame = 1.2;
  static constexpr double Result = 1.2;
  static constexpr double Qualified = 0.8;
  static constexpr double Fall = 0.5;
  static constexpr double Winner = 4.0;
  // The demo player's pause before it answers an ad's offer: after the result's picture.
  static constexpr float AdReaction = 1.3f;
  static constexpr double Ad = 0.5;
};

// The last shots of a tournament (its final screen) still come after its end is counted.
constexpr double kAfterEndSeconds = 6.0;

}  // namespace

struct ShotsSession::Pending {
  std::string Moment;
  double At = 0.0;
};

// What the listeners ask for, shared with the frame loop.
struct ShotsSession::Requests {
  std::vector<Pending> Due;
  // One stroke, one coin flight and one fall per round: the first of each shows the moment.
  bool IsStrokeTaken = false;
  bool IsCoinFlightTaken = false;
  bool IsFallTaken = false;
  // Once the tournament is over nothing more is asked (the next one's lobby is not its moment).
  bool IsClosed = false;
  std::set<std::string> AskedOnce;

  void Ask(std::string i_Moment, double i_Delay) {
    if (!IsClosed) Due.push_back({std::move(i_Moment), Now() + i_Delay});
  }
  // A mini-game's own moment: the first time it comes up in the tournament.
  void AskOnce(const std::string& i_Moment, double i_Delay) {
    if (IsClosed || !AskedOnce.insert(i_Moment).second) return;
    Ask(i_Moment, i_Delay);
  }
  // A moment already asked for is taken now instead of later.
  void Hurry(const std::string& i_Moment) {
    for (Pending& pending : Due) {
      if (pending.Moment == i_Moment) pending.At = std::min(pending.At, Now());
    }
  }
};

ShotsSession::ShotsSession(const ShotsOptions& i_Options)
    : m_Options(i_Options), m_Requests(std::make_unique<Requests>()) {
  Frontend::WindowOptions window;
  window.width = i_Options.Width;
  window.height = i_Options.Height;
  window.offscreen = true;
  window.resizable = false;
  // Multisampling on the software rasterizer costs far more than the smoother edges are worth.
  window.msaaSamples = 0;
  if (!m_FrontEnd.Open(window)) {
    m_OpenError = m_FrontEnd.lastError();
    return;
  }
  subscribe();
  // After the front end, so the canvas is laid out for the real screen from the first frame.
  SessionWorld::Play play;
  play.Demo = true;
  play.IsReplayable = true;
  // The demo player looks at each screen long enough for its picture before it takes an ad's
  // offer; the ad itself is a moment of its own.
  SessionOptions session = i_Options.Session;
  session.Ads.DemoReactionSeconds = Delay::AdReaction;
  m_Session = std::make_unique<SessionWorld>(session, play);
  // Each built mini-game's own moments (a shot fired, a balloon popped).
  const auto ask = [&requests = *m_Requests](const std::string& i_Moment, double i_Delay) {
    requests.AskOnce(i_Moment, i_Delay);
  };
  for (const auto& loaded : m_Session->handles().MiniGames->Contents()) {
    for (Engine::Subscription& subscription : loaded.Content->ShotsMoments(ask)) {
      m_Subscriptions.push_back(std::move(subscription));
    }
  }
  StandInArt::RegisterAll(m_FrontEnd.textures(),
                          ZR::Game::Data::GestureTemplatesAsset::Load(Engine::Assets::Main()));
}

ShotsSession::~ShotsSession() {
  if (m_AdListeners.size() == 2) {
    ZandrelSDKSlim::AdsManager::InterstitialEventsGlobal.OpenEvent.Remove(m_AdListeners[0]);
    ZandrelSDKSlim::AdsManager::RewardVideoEventsGlobal.OpenEvent.Remove(m_AdListeners[1]);
  }
  m_Subscriptions.clear();
  m_Session.reset();
  m_FrontEnd.Close();
}

void ShotsSession::subscribe() {
  Requests& requests = *m_Requests;
  // Before the scene is built: the first phase is announced as the game starts.
  m_Subscriptions.push_back(ZR::Game::Managers::GameCycleManager::UpdateListeners.Subscribe(
      [&requests](eGameCycleType i_Type) {
        switch (i_Type) {
          case eGameCycleType::LobbyWelcome:
            requests.Ask("welcome", Delay::Welcome);
            break;
          case eGameCycleType::LobbySearch:
            requests.Ask("search", Delay::Search);
            break;
          case eGameCycleType::SearchMiniGame:
            requests.Ask("roulette", Delay::Roulette);
            break;
          case eGameCycleType::MiniGame:
            requests.IsStrokeTaken = false;
            break;
          case eGameCycleType::MiniGameWin:
            requests.IsCoinFlightTaken = false;
            requests.Ask("result", Delay::Result);
            break;
          case eGameCycleType::MiniGameDefeat:
            requests.IsCoinFlightTaken = false;
            requests.Ask("fail", Delay::Result);
            break;
          case eGameCycleType::LobbyQualified:
            requests.IsFallTaken = false;
            requests.Ask("qualified", Delay::Qualified);
            break;
          case eGameCycleType::LobbyWinner:
            // Taken when the player taps to play again (the panel is up then), at the latest
            // after this delay.
            requests.Ask("winner", Delay::Winner);
            break;
        }
      }));
  m_Subscriptions.push_back(ZR::Game::UI::TimerGo::StepListeners.Subscribe(
      [&requests](int i_Index, int, const ZR::Game::UI::TimerGo::StepData&) {
        if (i_Index == 0) requests.Ask("countdown", Delay::Countdown);
      }));
  // The mini-game in play, named as its content says ("race").
  m_Subscriptions.push_back(ZR::Game::UI::TimerGo::FinishedListeners.Subscribe([this, &requests] {
    const auto& miniGames = m_Session ? m_Session->handles().MiniGames : nullptr;
    const ZR::Game::Content::MiniGameContent* content =
        miniGames && !ZR::Game::Managers::MiniGamesManager::IsInstanceNull()
            ? miniGames->Find(ZR::Game::Managers::MiniGamesManager::Instance().CurrentMiniGame())
            : nullptr;
    requests.Ask(content != nullptr ? content->ShotsMoment() : "minigame", Delay::MiniGame);
  }));
  // At the lift the whole trail is still on screen.
  m_Subscriptions.push_back(ZR::Game::Content::AutoPlayer::StrokeListeners.Subscribe(
      [&requests](const ZR::Game::Content::AutoPlayer::Stroke&) {
        if (requests.IsStrokeTaken) return;
        requests.IsStrokeTaken = true;
        requests.Ask("stroke", 0.0);
      }));
  // The first coin to land: the others are still in flight.
  m_Subscriptions.push_back(
      ZR::Game::Managers::CoinManager::Instance().CoinPickUpListeners.Subscribe(
          [&requests](int, int i_Added) {
            if (i_Added <= 0 || requests.IsCoinFlightTaken) return;
            requests.IsCoinFlightTaken = true;
            requests.Ask("coins", 0.0);
          }));
  m_Subscriptions.push_back(
      ZR::Game::Content::AutoPlayer::TapListeners.Subscribe([&requests](const std::string& i_Name) {
        if (i_Name == "PlayAgain") requests.Hurry("winner");
        // The welcome screen is whole until the tap that closes it.
        if (i_Name == "TapToStart") requests.Hurry("welcome");
      }));
  // A full-screen ad, once it is up: the first interstitial and the first rewarded video.
  using Ads = ZandrelSDKSlim::AdsManager;
  m_AdListeners.push_back(Ads::InterstitialEventsGlobal.OpenEvent.Add(
      [&requests](const std::string&) { requests.AskOnce("ad-interstitial", Delay::Ad); }));
  m_AdListeners.push_back(Ads::RewardVideoEventsGlobal.OpenEvent.Add(
      [&requests](const std::string&) { requests.AskOnce("ad-video", Delay::Ad); }));
  m_Subscriptions.push_back(ZR::Game::Objects::Lobby::StartFallListeners.Subscribe([&requests] {
    if (requests.IsFallTaken) return;
    requests.IsFallTaken = true;
    requests.Ask("falls", Delay::Fall);
  }));
}

ShotsSession::Result ShotsSession::Run(std::ostream* i_Told) {
  Result result;
  if (!m_Session) {
    result.Error = "the offscreen front end cannot open: " + m_OpenError;
    return result;
  }
  std::error_code ec;
  std::filesystem::create_directories(m_Options.OutDir, ec);
  if (ec) {
    result.Error = "cannot create " + m_Options.OutDir.string() + ": " + ec.message();
    return result;
  }
  Engine::World& gameWorld = world();
  const auto* commentator = m_Session->handles().Commentator.Get();
  const int before = commentator != nullptr ? commentator->GetTally().Tournaments : 0;
  const double start = Now();
  const float frame = 1.0f / static_cast<float>(SessionWorld::kFrameRate);
  double nextPeriodic = m_Options.EverySeconds ? start + *m_Options.EverySeconds : 0.0;
  std::optional<double> endedAt;
  int counter = 0;
  while (true) {
    gameWorld.Step(frame);
    const double now = Now();
    // Periodic pictures are of the game: one that falls while a full-screen ad covers it is
    // skipped (the ad has its own moment).
    if (m_Options.EverySeconds && *m_Options.EverySeconds > 0.0 && now >= nextPeriodic) {
      const auto* network = m_Session->handles().Ads.Network.Get();
      using Showing = ZandrelSDKSlim::LocalAdNetworkHost::eShowing;
      if (network == nullptr || network->Showing() == Showing::None) m_Requests->Ask("time", 0.0);
      nextPeriodic += *m_Options.EverySeconds;
    }
    std::vector<Pending> due;
    std::vector<Pending>& asked = m_Requests->Due;
    for (auto it = asked.begin(); it != asked.end();) {
      if (it->At <= now + 1e-9) {
        due.push_back(std::move(*it));
        it = asked.erase(it);
      } else {
        ++it;
      }
    }
    if (!due.empty()) {
      m_FrontEnd.Render(gameWorld);
      for (const Pending& shot : due) {
        char name[96];
        if (shot.Moment == "time") {
          std::snprintf(name, sizeof name, "%02d-time-%06.1fs.png", ++counter, now - start);
        } else {
          std::snprintf(name, sizeof name, "%02d-%s.png", ++counter, shot.Moment.c_str());
        }
        const std::filesystem::path file = m_Options.OutDir / name;
        if (!m_FrontEnd.Screenshot(file.string())) {
          result.Error = "cannot write " + file.string();
          return result;
        }
        result.Shots.push_back({shot.Moment, file, now - start});
        if (i_Told != nullptr) {
          char line[64];
          std::snprintf(line, sizeof line, "%7.2f s  ", now - start);
          *i_Told << line << shot.Moment << "  " << file.string() << "\n";
        }
      }
    }
    const bool ended = commentator == nullptr || commentator->GetTally().Tournaments > before;
    if (ended && !endedAt) {
      endedAt = now;
      m_Requests->IsClosed = true;
    }
    if (endedAt && (asked.empty() || now > *endedAt + kAfterEndSeconds)) break;
    if (now - start > m_Options.LimitSeconds) {
      result.TimedOut = true;
      break;
    }
  }
  return result;
}

int RunShots(const ShotsOptions& i_Options, std::ostream& out, std::ostream& err) {
  try {
    ShotsSession session(i_Options);
    const ShotsSession::Result result = session.Run(&out);
    if (!result.Error.empty()) {
      err << "glyph-gauntlet: " << result.Error << "\n";
      return 1;
    }
    if (result.TimedOut) {
      err << "glyph-gauntlet: the tournament did not end within the time limit\n";
      return 1;
    }
    out << result.Shots.size() << " shots in " << i_Options.OutDir.string() << "\n";
    return 0;
  } catch (const Engine::AssetError& e) {
    err << "glyph-gauntlet: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace GlyphGauntlet
