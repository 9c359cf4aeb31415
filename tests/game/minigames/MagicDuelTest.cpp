// The magic duel through the real tournament managers: the casters and the beams that come out
// after the casting pose, the meeting point at each lead and its constant speed, the lead in hits
// that decides the duel, the sign the player draws and its replacement, strokes and opponent ticks
// after the decision, the order of finishers and outcomes around the pause, the tutorial hint, a
// bad value in the duel's asset, and a won and a lost duel played frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Time.h"
#include "engine/render/BeamMaterial.h"
#include "game/characters/CharacterSignals.h"
#include "game/core/GameManager.h"
#include "game/gestures/ButtonGestureInput.h"
#include "game/gestures/GestureVerdict.h"
#include "tests/game/minigames/MagicDuelScene.h"

namespace MagicDuelTests {
namespace {

using State = CharacterBase::eState;
using ZR::Game::Data::eMiniGameState;

constexpr float kTolerance = 1e-3f;
constexpr float kFrame = 1.0f / 60.0f;

class MagicDuelTest : public MagicDuelFixture {
 protected:
  void SetUp() override {
    MagicDuelFixture::SetUp();
    verdictProbe = ZR::Game::Objects::GestureVerdict::Listeners.Subscribe(
        [this](bool correct) { verdicts.push_back(correct); });
    outcomeProbe = CharacterBase::StateUpdatedListeners.Subscribe(
        [this](CharacterBase& c, State) { outcomes.push_back(&c); });
  }

  // The duel with both casters in their skins; the countdown has not ended, so there is no sign
  // and the opponent does not cast unless a test makes it.
  MiniGameMagicDuel& StartDuel() {
    BuildDuel();
    MiniGameMagicDuel* duel = RunUntilDuel();
    EXPECT_NE(duel, nullptr);
    return *duel;
  }
  // The countdown's end: the first sign.
  static void StartLevel() { ZR::Game::Managers::GameManager::Instance().LevelStarted(); }
  static void Draw(eType type) {
    ZR::Game::Objects::ButtonGestureInput::GestureListeners.Raise(type);
  }
  // One hit of duellist i (0 the player, 1 the opponent), as a correct stroke or a timer's tick
  // makes it.
  static void Hit(MiniGameMagicDuel& duel, size_t i) {
    duel.CreateAction(*duel.Duellist(i).Character.Get());
  }
  // Hits in order: 'P' the player, 'O' the opponent.
  static void Hits(MiniGameMagicDuel& duel, const std::string& who) {
    for (char c : who) Hit(duel, c == 'P' ? 0 : 1);
  }
  static MagicDuelLaser& Beam(MiniGameMagicDuel& duel, size_t i) {
    return *duel.Duellist(i).MagicDuelLaser.Get();
  }
  static Engine::Vector3 HitAt(MiniGameMagicDuel& duel, size_t i) {
    return Beam(duel, i).HitEffect()->transform().position();
  }
  static Engine::Animator& Body(MiniGameMagicDuel& duel, size_t i) {
    return *duel.Duellist(i).Character->Skin()->Animator();
  }
  // Frames until both hit effects have arrived; the seconds it took.
  float RunUntilBeamsStill(MiniGameMagicDuel& duel) {
    const float from = Engine::Time::time();
    EXPECT_TRUE(RunUntil(
        [&] { return !Beam(duel, 0).IsHitMoving() && !Beam(duel, 1).IsHitMoving(); }, 600));
    return Engine::Time::time() - from;
  }
  // The clip asked for of duellist i's body, or already playing.
  static bool Asked(MiniGameMagicDuel& duel, size_t i, const char* clip) {
    const Engine::Animator& animator = Body(duel, i);
    return animator.IsTriggerSet(clip) || animator.GetCurrentAnimatorStateInfo(0).IsName(clip) ||
           animator.GetNextAnimatorStateInfo(0).IsName(clip);
  }
  // Frames until both beams are out and have had their first frame.
  void RunUntilCast(MiniGameMagicDuel& duel) {
    ASSERT_TRUE(RunUntil([&] { return Beam(duel, 0).gameObject().activeSelf(); }, 600));
    RunFrames(1);
    ASSERT_FALSE(Beam(duel, 0).Effects().empty());
  }

  std::vector<bool> verdicts;
  std::vector<const CharacterBase*> outcomes;
  Engine::Subscription verdictProbe;
  Engine::Subscription outcomeProbe;
};

TEST_F(MagicDuelTest, TwoCastersWhoseBeamsComeOutAfterTheirPoseAndMeetInTheMiddle) {
  float readyAt = -1.0f, castAt = -1.0f, metAt = -1.0f;
  Engine::Subscription ready = ZR::Game::MiniGames::MiniGameBase::IsReadyListeners.Subscribe(
      [&](ZR::Game::MiniGames::MiniGameBase&) { readyAt = Engine::Time::time(); });
  Engine::Subscription cast = MiniGameMagicDuel::CastListeners.Subscribe(
      [&](MiniGameMagicDuel&) { castAt = Engine::Time::time(); });
  Engine::Subscription met = MiniGameMagicDuel::BeamsMetListeners.Subscribe(
      [&](MiniGameMagicDuel&) { metAt = Engine::Time::time(); });
  MiniGameMagicDuel& duel = StartDuel();

  ASSERT_EQ(duel.GetCharacters().size(), 2u) << "one against one whatever the round's count";
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("duellist " + std::to_string(i));
    const MagicCharacterData& data = duel.Duellist(i);
    ASSERT_EQ(data.Character.Get(), duel.GetCharacters()[i].Get());
    EXPECT_EQ(data.Character->TypeCharacter() == CharacterBase::eCharacterType::Player, i == 0);
    EXPECT_EQ(data.Character->LobbyCharacterData(),
              games->GetMiniGameCharacter(static_cast<int>(i)));
    EXPECT_EQ(data.GestureCount, 0);
    EXPECT_FALSE(Beam(duel, i).gameObject().activeSelf()) << "no beam before the casting pose";
  }
  // The casters face each other across the middle, each beam in front of its caster.
  const Engine::Vector3 me = duel.Duellist(0).Character->transform().position();
  const Engine::Vector3 them = duel.Duellist(1).Character->transform().position();
  EXPECT_NEAR(me.x, -duelData.Beams.Distance * 0.5f, kTolerance);
  EXPECT_NEAR(them.x, duelData.Beams.Distance * 0.5f, kTolerance);
  EXPECT_GT(Engine::Vector3::Dot(Beam(duel, 0).transform().forward(), them - me), 0.0f);

  ASSERT_TRUE(RunUntil([&] { return metAt >= 0.0f; }, 600));
  // The beams wait for the pose and the beams' own delay, then travel at their speed.
  const float delay = Configure().Settings.MiniGames.MagicDuel.DelayToStartAttack +
                      duelData.Beams.m_DelayToStartLaser;
  EXPECT_NEAR(castAt - readyAt, delay, kFrame * 2.5f);
  const float travel =
      std::abs(Beam(duel, 0).transform().position().x) / duelData.Beams.m_HitVelocity;
  EXPECT_NEAR(metAt - castAt, travel, kFrame * 2.5f);
  RunFrames(2);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("beam " + std::to_string(i));
    MagicDuelLaser& beam = Beam(duel, i);
    const Engine::Vector3 from = beam.transform().position();
    EXPECT_LT(Engine::Vector3::Distance(HitAt(duel, i), {0.0f, from.y, from.z}), kTolerance);
    // The line runs from the hands to just past the meeting point.
    const Engine::LineRenderer& line = *beam.Laser();
    EXPECT_TRUE(line.enabled());
    EXPECT_LT(Engine::Vector3::Distance(line.GetPosition(0), from), kTolerance);
    const Engine::Transform& hit = beam.HitEffect()->transform();
    EXPECT_LT(Engine::Vector3::Distance(
                  line.GetPosition(1), hit.position() + hit.forward() * duelData.Beams.m_HitOffset),
              kTolerance);
    // The textures repeat in proportion to the beam's length.
    const float length = std::abs(from.x);
    const auto material = line.sharedMaterial();
    EXPECT_NEAR(material->GetTextureScale(Engine::Material::kMainTex).x,
                duelData.Beams.m_MainTextureLength * length, kTolerance);
    EXPECT_NEAR(material->GetTextureScale(Engine::BeamMaterial::kNoise).x,
                duelData.Beams.m_NoiseTextureLength * length, kTolerance);
    EXPECT_TRUE(Engine::BeamMaterial::IsBeam(material.get()));
    EXPECT_FALSE(beam.Hit().empty()) << "the glow at the meeting point was collected";
  }

  // No sign, and strokes go unanswered, until the countdown ends.
  EXPECT_TRUE(duel.GetGestures().empty());
  Draw(eType::LineH);
  EXPECT_TRUE(verdicts.empty());
  StartLevel();
  ASSERT_NE(duel.CurrentGesture(), nullptr);
  ASSERT_EQ(duel.GetGestures(), std::vector<eType>{duel.CurrentGesture()->GestureType()});
  RunFrames(30);
  EXPECT_NEAR(duel.CurrentGesture()->GraphicRoot()->localScale().x, 1.0f, kTolerance);
  EXPECT_NEAR(duel.CurrentGesture()->transform().localScale().x, duelData.Sign.Scale, kTolerance);
}

TEST_F(MagicDuelTest, TheMeetingPointMovesAWinCountthOfTheHalfDistancePerHitOfLead) {
  MiniGameMagicDuel& duel = StartDuel();
  const float x0 = Beam(duel, 0).transform().position().x;
  const float x1 = Beam(duel, 1).transform().position().x;
  struct Case {
    int lead;
    float fraction;  // of the way from beam 0's x to beam 1's
  };
  for (const Case& c : std::vector<Case>{
           {0, 0.5f}, {1, 0.625f}, {2, 0.75f}, {3, 0.875f}, {-1, 0.375f}, {-3, 0.125f}}) {
    EXPECT_NEAR(duel.MeetingX(c.lead), x0 + (x1 - x0) * c.fraction, kTolerance)
        << "lead " << c.lead;
  }

  // Hits move both ends there, at the beams' constant speed.
  bool met = false;
  Engine::Subscription meeting =
      MiniGameMagicDuel::BeamsMetListeners.Subscribe([&](MiniGameMagicDuel&) { met = true; });
  ASSERT_TRUE(RunUntil([&] { return met; }, 600));
  for (const auto& [hits, lead] :
       std::vector<std::pair<std::string, int>>{{"PP", 2}, {"OOO", -1}}) {
    SCOPED_TRACE(hits);
    const float before = HitAt(duel, 0).x;
    Hits(duel, hits);
    EXPECT_EQ(duel.Lead(), lead);
    const float seconds = RunUntilBeamsStill(duel);
    for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(HitAt(duel, i).x, duel.MeetingX(lead), kTolerance);
    EXPECT_NEAR(seconds, std::abs(duel.MeetingX(lead) - before) / duelData.Beams.m_HitVelocity,
                kFrame * 2.5f);
  }
  EXPECT_EQ(duel.Duellist(0).GestureCount, 2);
  EXPECT_EQ(duel.Duellist(1).GestureCount, 3);
  EXPECT_EQ(duel.Duellist(0).Character->GestureCount(), 2) << "the opponents' pace follows it";
}

// Hits in order, and after which of them the duel is decided (none: it goes on).
struct Decision {
  std::string hits;  // the last one decides
  size_t winner;
};

class MagicDuelDecisionTest : public MagicDuelTest,
                              public ::testing::WithParamInterface<Decision> {};

TEST_P(MagicDuelDecisionTest, TheDuelIsDecidedByALeadOfWinCountAndIgnoresHitsAfterIt) {
  const Decision& c = GetParam();
  MiniGameMagicDuel& duel = StartDuel();
  RunUntilCast(duel);
  for (size_t i = 0; i < c.hits.size(); ++i) {
    EXPECT_TRUE(duel.IsGame()) << "decided before hit " << i + 1;
    Hit(duel, c.hits[i] == 'P' ? 0 : 1);
  }
  EXPECT_FALSE(duel.IsGame());
  const size_t loser = 1 - c.winner;
  const int winnerHits = duel.Duellist(c.winner).GestureCount;
  const int loserHits = duel.Duellist(loser).GestureCount;
  EXPECT_EQ(std::abs(winnerHits - loserHits), 4);

  // The winner takes the place, the loser falls, its beam goes out; the winner's shoots through.
  EXPECT_EQ(games->FinishedCount(), 2);
  EXPECT_EQ(duel.Duellist(c.winner).Character->LobbyCharacterData()->MiniGameState,
            eMiniGameState::Win);
  EXPECT_TRUE(Asked(duel, loser, "LobbyFall"));
  EXPECT_FALSE(Asked(duel, c.winner, "LobbyFall"));
  EXPECT_FALSE(Beam(duel, loser).Laser()->enabled());
  for (const auto& effect : Beam(duel, loser).Effects()) EXPECT_FALSE(effect->isEmitting());
  EXPECT_TRUE(duel.GameOverExplosion()->isPlaying());
  const Engine::Transform& from = Beam(duel, c.winner).transform();
  const Engine::Vector3 through = from.position() + from.forward() * 20.0f;

  // A late tick of either side counts nothing and plays nothing.
  for (size_t i = 0; i < 2; ++i) Body(duel, i).ResetTrigger("MagicDuelAttackExtra");
  Hits(duel, "OP");
  EXPECT_EQ(duel.Duellist(c.winner).GestureCount, winnerHits);
  EXPECT_EQ(duel.Duellist(loser).GestureCount, loserHits);
  for (size_t i = 0; i < 2; ++i) EXPECT_FALSE(Body(duel, i).IsTriggerSet("MagicDuelAttackExtra"));

  ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }, 120));
  EXPECT_EQ(duel.Duellist(c.winner).Character->State(), State::Victory);
  EXPECT_EQ(duel.Duellist(loser).Character->State(), State::Defeat);
  RunUntil([&] { return !Beam(duel, c.winner).IsHitMoving(); }, 600);
  EXPECT_LT(Engine::Vector3::Distance(HitAt(duel, c.winner), through), kTolerance);
  EXPECT_FALSE(Beam(duel, c.winner).Laser()->enabled()) << "the winner's beam goes out at the end";
}

INSTANTIATE_TEST_SUITE_P(Leads, MagicDuelDecisionTest,
                         ::testing::Values(Decision{"PPPP", 0},
                                           // 6 : 3 goes on, 7 : 3 decides.
                                           Decision{"POPOPOPPPP", 0}, Decision{"OPOOOO", 1}));

TEST_F(MagicDuelTest, EachCorrectStrokeUsesTheSignForAnotherGestureUntilTheDecidingOne) {
  MiniGameMagicDuel& duel = StartDuel();
  StartLevel();
  GestureSign* first = duel.CurrentGesture();
  ASSERT_NE(first, nullptr);
  const eType asked = first->GestureType();
  const eType other = asked == eType::Circle ? eType::Square : eType::Circle;
  for (const eType wrong : {eType::None, other}) {
    Draw(wrong);
    EXPECT_EQ(duel.CurrentGesture(), first) << "a wrong stroke leaves the sign";
  }
  EXPECT_EQ(verdicts, (std::vector<bool>{false, false}));
  EXPECT_EQ(duel.Lead(), 0);

  // Many correct strokes, the opponent keeping level: a new sign every time, never the gesture
  // just drawn; the used ones hide and stay under the root.
  std::vector<eType> drawn;
  for (int i = 0; i < 16; ++i) {
    GestureSign* sign = duel.CurrentGesture();
    ASSERT_NE(sign, nullptr);
    drawn.push_back(sign->GestureType());
    Draw(sign->GestureType());
    EXPECT_TRUE(sign->IsWasActivate());
    ASSERT_NE(duel.CurrentGesture(), sign);
    Hit(duel, 1);
  }
  for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]) << "sign " << i;
  EXPECT_EQ(duel.Signs().size(), 17u);
  RunFrames(30);
  for (size_t i = 0; i + 1 < duel.Signs().size(); ++i) {
    EXPECT_NEAR(duel.Signs()[i]->GraphicRoot()->localScale().x, 0.0f, kTolerance);
    EXPECT_EQ(duel.Signs()[i]->transform().parent(), duel.Signs().back()->transform().parent());
  }
  EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), true), 16);

  // Lead 3, and the stroke that makes it 4: the sign is used, none follows, and the next stroke
  // gets no verdict at all.
  Hits(duel, "PPP");
  GestureSign* last = duel.CurrentGesture();
  verdicts.clear();
  Draw(last->GestureType());
  EXPECT_EQ(verdicts, std::vector<bool>{true});
  EXPECT_TRUE(last->IsWasActivate());
  EXPECT_EQ(duel.CurrentGesture(), nullptr);
  EXPECT_EQ(duel.Signs().size(), 17u);
  EXPECT_TRUE(duel.GetGestures().empty());
  Draw(last->GestureType());
  EXPECT_EQ(verdicts.size(), 1u);
}

TEST_F(MagicDuelTest, WhenTheOpponentDecidesTheSignGoesAndLaterStrokesGetNoVerdict) {
  MiniGameMagicDuel& duel = StartDuel();
  StartLevel();
  GestureSign* sign = duel.CurrentGesture();
  ASSERT_NE(sign, nullptr);
  Hits(duel, "OOOO");
  EXPECT_FALSE(duel.IsGame());
  EXPECT_EQ(duel.CurrentGesture(), nullptr);
  EXPECT_FALSE(sign->IsWasActivate()) << "not used by the player";
  RunFrames(30);
  EXPECT_NEAR(sign->GraphicRoot()->localScale().x, 0.0f, kTolerance) << "but hidden";
  Draw(sign->GestureType());
  EXPECT_TRUE(verdicts.empty());
  EXPECT_EQ(duel.Duellist(0).GestureCount, 0);
}

class MagicDuelPauseTest : public MagicDuelTest, public ::testing::WithParamInterface<float> {};

TEST_P(MagicDuelPauseTest, TheFinishersComeFirstAndTheOutcomesAfterThePauseOpponentsFirst) {
  const float pause = GetParam();
  Configure().Settings.MiniGames.MagicDuel.DelayToSetGameOver = pause;
  MiniGameMagicDuel& duel = StartDuel();
  Hits(duel, "PPPP");
  EXPECT_EQ(games->FinishedCount(), 2);
  if (pause > 0.0f) {
    EXPECT_TRUE(outcomes.empty());
    RunFrames(static_cast<int>(pause / kFrame) - 3);
    EXPECT_TRUE(outcomes.empty());
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }, 10));
  }
  ASSERT_EQ(outcomes.size(), 2u) << "set in the same step when there is no pause";
  EXPECT_EQ(outcomes[0], duel.Duellist(1).Character.Get()) << "the opponent's outcome first";
  EXPECT_EQ(outcomes[1], duel.Duellist(0).Character.Get());
  EXPECT_TRUE(Asked(duel, 0, "Victory"));
  EXPECT_FALSE(Asked(duel, 1, "Victory"));
}

INSTANTIATE_TEST_SUITE_P(NoneAndHalfASecond, MagicDuelPauseTest, ::testing::Values(0.0f, 0.5f));

TEST_F(MagicDuelTest, TheHintAndTheTutorialMaskFollowTheCurrentSign) {
  MiniGameMagicDuel& duel = StartDuel();
  EXPECT_EQ(duel.GetHintPosition(), Engine::Vector3::zero()) << "no sign yet";
  duel.ShowTutorialMask();  // nothing to show it on
  StartLevel();
  GestureSign& sign = *duel.CurrentGesture();
  EXPECT_LT(
      Engine::Vector3::Distance(duel.GetHintPosition(),
                                sign.transform().position() + duelData.Sign.m_HintTutorialOffset),
      kTolerance);
  duel.ShowTutorialMask();
  EXPECT_TRUE(sign.TutorialMask()->activeSelf());
  duel.HideTutorialMask(0.0f);
  RunFrames(1);
  EXPECT_FALSE(sign.TutorialMask()->activeSelf());
}

TEST_F(MagicDuelTest, ABadValueInTheDuelsAssetNamesTheFileAndTheField) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / ("gg-magic-" + std::to_string(getpid()));
  fs::create_directories(dir / "minigames");
  std::ifstream in(fs::path(AssetsDir()) / MagicDuelContent::kAssetPath);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string field = "\"m_HitVelocity\": 6.0";
  ASSERT_NE(text.find(field), std::string::npos);
  text.replace(text.find(field), field.size(), "\"m_HitVelocity\": 0");
  std::ofstream(dir / MagicDuelContent::kAssetPath) << text;
  try {
    MagicDuelContent::Load(Engine::Assets(dir.string()));
    ADD_FAILURE() << "a beam end that never moves was accepted";
  } catch (const Engine::AssetError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("minigames/magicduel.json"), std::string::npos) << message;
    EXPECT_NE(message.find("/Beams/m_HitVelocity"), std::string::npos) << message;
  }
  fs::remove_all(dir);
}

class PlayedMagicDuelTest : public MagicDuelTest,
                            public ::testing::WithParamInterface<bool /* the player draws */> {};

TEST_P(PlayedMagicDuelTest, ADuelIsPlayedThroughTheFrameLoop) {
  const bool draws = GetParam();
  // The opponent casts every 0.5 s; the player draws the asked sign every 0.2 s, or nothing.
  Configure().Characters.CharacterEnemy.DelayToStep.m_Basic = {0.5f, 0.5f};
  MiniGameMagicDuel& duel = StartDuel();
  const auto content = MagicDuelContent::Load(Engine::Assets(AssetsDir()));
  std::vector<std::string> lines;
  const std::vector<Engine::Subscription> commentary =
      content->Commentate([&](const std::string& line) { lines.push_back(line); });
  std::set<std::string> moments;
  const std::vector<Engine::Subscription> shots =
      content->ShotsMoments([&](const std::string& moment, double) { moments.insert(moment); });
  int hits = 0;
  Engine::Subscription counted = MiniGameMagicDuel::HitListeners.Subscribe(
      [&](MiniGameMagicDuel&, const MagicCharacterData&) { hits += 1; });
  // The countdown outlasts the casting: the beams have met when play starts.
  ASSERT_TRUE(RunUntil([&] { return moments.count("magic-meet") > 0; }, 600));
  StartLevel();
  ZR::Game::Characters::CharacterSignals::CountdownFinishedListeners.Raise();
  int frames = 0;
  const bool done = RunUntil(
      [&] {
        if (draws && ++frames % 12 == 0) {
          const eType asked = content->DemoGesture(duel.gameObject());
          if (asked != eType::None) Draw(asked);
        }
        return outcomes.size() == 2;
      },
      1800);
  ASSERT_TRUE(done);
  const size_t winner = draws ? 0 : 1;
  EXPECT_EQ(duel.Duellist(winner).Character->State(), State::Victory);
  EXPECT_EQ(duel.Duellist(1 - winner).Character->State(), State::Defeat);
  EXPECT_EQ(duel.Lead(), draws ? 4 : -4);
  EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), false), 0);
  EXPECT_EQ(cycle->GameCycleType(),
            draws ? eGameCycleType::MiniGameWin : eGameCycleType::MiniGameDefeat);

  // Every hit is told with who leads; the winner once, last.
  const auto told = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_EQ(told(" hits"), hits);
  EXPECT_EQ(told(" hits and leads by 4."), 1) << "the deciding hit";
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("wins the duel!"), std::string::npos) << lines.back();
  EXPECT_EQ(told("wins the duel!"), 1);
  EXPECT_EQ(lines.back().find("You (") != std::string::npos, draws) << lines.back();

  // Every moment of the duel asks for its picture.
  EXPECT_EQ(moments, (std::set<std::string>{"magic-cast", "magic-meet", "magic-lead",
                                            "magic-explosion", "magic-fall"}));

  // The camera looks on from behind the player, and closer at the player once it has won.
  const auto shot = content->Framing(duel.gameObject());
  ASSERT_TRUE(shot.has_value());
  const auto& framing = draws ? duelData.GameMagicDuelWin : duelData.GameMagicDuel;
  EXPECT_LT(
      Engine::Vector3::Distance(shot->Position, duel.transform().TransformPoint(framing.Position)),
      kTolerance);
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, PlayedMagicDuelTest, ::testing::Bool());

}  // namespace
}  // namespace MagicDuelTests
