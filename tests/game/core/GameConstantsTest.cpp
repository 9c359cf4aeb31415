// The shared enumerations: the numbers assets store, the names the character art expects, and
// record lookup by type.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "game/core/GameConstants.h"

namespace {

using ZR::Game::Data::GameConstants;
using Param = GameConstants::eCharacterAnimatorParameters;

// Pins the shared enumerations down to their numbers and spellings, and checks record lookup by
// type. Tables written out by hand are compared with the enumerations through Name, FromName and
// FromValue, and size checks against Members reveal a member that a table lacks. The tests share
// no state, so their order does not matter.
TEST(GameConstantsTest, AnimatorParameterNamesMatchTheArtLetterForLetter) {
  struct Case {
    Param member;
    int value;
    std::string_view name;
  };
  // The numbers are spelled out and not derived from the members, so inserting a member in the
  // middle fails here. One put before Victory, for example, would move it from 2 to 3.
  const Case cases[] = {
      {Param::Run, 0, "Run"},
      {Param::LeftStep, 1, "LeftStep"},
      {Param::Victory, 2, "Victory"},
      {Param::Defeat, 3, "Defeat"},
      {Param::LobbyDanceIndex, 4, "LobbyDanceIndex"},
      {Param::LobbyDance, 5, "LobbyDance"},
      {Param::LobbyIdle, 6, "LobbyIdle"},
      {Param::LobbyIdleIndex, 7, "LobbyIdleIndex"},
      {Param::LobbyFall, 8, "LobbyFall"},
      {Param::LobbyVictory, 9, "LobbyVictory"},
      {Param::PistolDuelIdle, 10, "PistolDuelIdle"},
      {Param::PistolDuelShoot, 11, "PistolDuelShoot"},
      {Param::PistolDuelAim, 12, "PistolDuelAim"},
      {Param::MagicDuelAttack, 13, "MagicDuelAttack"},
      {Param::MagicDuelIdle, 14, "MagicDuelIdle"},
      {Param::MagicDuelAttackExtra, 15, "MagicDuelAttackExtra"},
      {Param::ClimbHook, 16, "ClimbHook"},
      {Param::ClimbFinish, 17, "ClimbFinish"},
      {Param::ClibmJump, 18, "ClibmJump"},
      {Param::ClimbWalk, 19, "ClimbWalk"},
      {Param::BalloonWarsIdle, 20, "BalloonWarsIdle"},
      {Param::BalloonWarsFire, 21, "BalloonWarsFire"},
  };
  // A new parameter without a row in the table stops the test here, before the rows are compared.
  ASSERT_EQ(GameConstants::Members<Param>().size(), std::size(cases));
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.member), c.value) << c.name;
    // Name and FromName are checked against the same text, so the two directions cannot drift
    // apart.
    EXPECT_EQ(GameConstants::Name(c.member), c.name);
    EXPECT_EQ(GameConstants::FromName<Param>(c.name), c.member);
  }
  // The corrected spelling names no parameter, so it would not fire the climbing jump.
  EXPECT_FALSE(GameConstants::FromName<Param>("ClimbJump").has_value());
}

TEST(GameConstantsTest, LayerEventAndFingerNames) {
  EXPECT_EQ(GameConstants::Name(GameConstants::eCharacterAnimatorLayers::Base), "Base");
  EXPECT_EQ(GameConstants::Name(GameConstants::eCharacterAnimatorLayers::Fever), "Fever");
  EXPECT_EQ(static_cast<int>(GameConstants::eCharacterAnimatorLayers::Fever), 1);
  EXPECT_EQ(GameConstants::Name(GameConstants::eAnimatorParametersVideoFinger::Down), "Down");
  // An event matches only when the whole text is equal. A different capital or a trailing space,
  // as in the two checks below, makes it another event.
  EXPECT_TRUE(GameConstants::IsEvent("CreateBullet",
                                     GameConstants::eCharacterAnimatorEvents::CreateBullet));
  EXPECT_FALSE(GameConstants::IsEvent("createBullet",
                                      GameConstants::eCharacterAnimatorEvents::CreateBullet));
  EXPECT_FALSE(GameConstants::IsEvent("CreateBullet ",
                                      GameConstants::eCharacterAnimatorEvents::CreateBullet));
}

// Assets store the numbers, so every member keeps its number and the gaps stay gaps.
TEST(GameConstantsTest, PhaseCameraMiniGameAndMuscleNumbers) {
  using Cycle = GameConstants::eGameCycleType;
  // The eight phases are spread over 0 to 9. Closing the gap at 4 and 5 would give stored numbers
  // such as 6 another meaning.
  const std::vector<std::pair<int, std::string_view>> phases = {
      {0, "LobbyWelcome"},   {1, "LobbySearch"}, {2, "MiniGame"},       {3, "LobbyQualified"},
      {6, "SearchMiniGame"}, {7, "MiniGameWin"}, {8, "MiniGameDefeat"}, {9, "LobbyWinner"}};
  ASSERT_EQ(GameConstants::Members<Cycle>().size(), phases.size());
  for (const auto& [value, name] : phases) {
    // Fatal, because the next line dereferences the optional, which is empty for a number that has
    // no member.
    ASSERT_TRUE(GameConstants::FromValue<Cycle>(value).has_value()) << value;
    EXPECT_EQ(GameConstants::Name(*GameConstants::FromValue<Cycle>(value)), name);
  }
  EXPECT_FALSE(GameConstants::FromValue<Cycle>(4).has_value());
  EXPECT_FALSE(GameConstants::FromValue<Cycle>(5).has_value());
  // A number from the gap can still be cast to the type. Name answers with empty text then, so
  // callers have to expect it.
  EXPECT_EQ(GameConstants::Name(static_cast<Cycle>(4)), "");

  using Camera = GameConstants::eCameraType;
  // The position in the list is the expected number: RunnerWin stands fifth and must be 4.
  const std::string_view cameras[] = {
      "LobbyWelcome",      "LobbySearch",    "RunnerGame",          "RunnerFever",
      "RunnerWin",         "SearchMiniGame", "LobbyQualifiedStart", "LobbyQualifiedFinish",
      "LobbyWinner",       "GamePistolDuel", "GamePistolWin",       "GameMagicDuel",
      "GameMagicDuelWin",  "GameClimbing",   "GameClimbingWin",     "GameBalloonWars",
      "GameBalloonWarsWin"};
  ASSERT_EQ(GameConstants::Members<Camera>().size(), std::size(cameras));
  for (int i = 0; i < static_cast<int>(std::size(cameras)); ++i) {
    EXPECT_EQ(GameConstants::Name(static_cast<Camera>(i)), cameras[i]) << i;
  }

  using MiniGame = GameConstants::eMiniGameType;
  // The last name is BalloonsWar, while the matching cameras say GameBalloonWars. Names are
  // compared letter for letter, so the two spellings are not interchangeable.
  const std::string_view miniGames[] = {"Running", "PistolDuel", "MagicDuel", "Climbing",
                                        "BalloonsWar"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(GameConstants::Name(static_cast<MiniGame>(i)), miniGames[i]);

  using Muscle = GameConstants::eMusclePropType;
  const std::string_view muscles[] = {
      "Lobby",         "RunnerGame",      "RunnerFever",    "RunnerWin",
      "RunnerFail",    "PodiumFall",      "PistolDuelGame", "PistolDuelDefeat",
      "MagicDuelGame", "MagicDuelDefeat", "Climb",          "ClimbFinish"};
  ASSERT_EQ(GameConstants::Members<Muscle>().size(), std::size(muscles));
  // The fatal size check above guarantees that the twelve positions cover the entire enumeration.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(GameConstants::Name(static_cast<Muscle>(i)), muscles[i]);
}

// The least that FindByType needs is a member holding the type. The tag tells apart two records
// that share one.
struct CameraRecord {
  GameConstants::eCameraType CameraType;
  int tag;
};

TEST(GameConstantsTest, RecordLookupTakesTheFirstMatchAndYieldsNothingWhenAbsent) {
  using Camera = GameConstants::eCameraType;
  // LobbySearch occurs twice, with tags 1 and 3, so the tag shows which of them the lookup took.
  const std::vector<CameraRecord> records = {
      {Camera::LobbySearch, 1}, {Camera::RunnerGame, 2}, {Camera::LobbySearch, 3}};
  // The result points into the vector, so it is valid only while the records live and are not
  // moved.
  const CameraRecord* found =
      GameConstants::FindByType(records, &CameraRecord::CameraType, Camera::LobbySearch);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->tag, 1);
  EXPECT_EQ(GameConstants::FindByType(records, &CameraRecord::CameraType, Camera::LobbyWinner),
            nullptr);
  // The temporary vector is gone after this statement, which is harmless because the result is
  // only compared with null.
  EXPECT_EQ(GameConstants::FindByType(std::vector<CameraRecord>{}, &CameraRecord::CameraType,
                                      Camera::LobbySearch),
            nullptr);
}

}  // namespace
