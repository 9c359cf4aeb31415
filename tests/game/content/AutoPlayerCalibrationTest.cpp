// The demo player's calibration: figures between the skill anchors are in between, beyond them
// the nearest segment extended (never below 0, a share never above 1), a shape without its own
// time takes the anchors' median, and a broken asset names its file and field.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/RecordSchema.h"
#include "game/content/AutoPlayer.h"

namespace {

using Calibration = ZR::Game::Content::AutoPlayer::Calibration;
using eType = ZR::Game::Content::AutoPlayer::eType;

Calibration Parse(const std::string& i_Text) {
  return Engine::ParseAsset<Calibration>(i_Text, Calibration::kAssetPath);
}

const char* const kTwoAnchors = R"({"Anchors": [
  {"Skill": 0.25, "ReactionSeconds": 0.8, "RefusedShare": 0.5,
   "DrawSeconds": {"Circle": 2.0, "LineH": 0.4, "Square": 3.0}},
  {"Skill": 0.75, "ReactionSeconds": 0.5, "RefusedShare": 0.1,
   "DrawSeconds": {"Circle": 1.0, "LineH": 0.2, "Square": 2.0}}]})";

TEST(AutoPlayerCalibrationTest, FiguresFollowTheAnchorsBetweenAndBeyondThem) {
  const Calibration c = Parse(kTwoAnchors);
  struct Case {
    float skill;
    float reaction;
    float refused;
    float circle;
  };
  for (const Case& k : {Case{0.25f, 0.8f, 0.5f, 2.0f}, Case{0.5f, 0.65f, 0.3f, 1.5f},
                        Case{0.75f, 0.5f, 0.1f, 1.0f}, Case{1.0f, 0.35f, 0.0f, 0.5f},
                        Case{0.0f, 0.95f, 0.7f, 2.5f}, Case{-3.0f, 0.95f, 0.7f, 2.5f}}) {
    EXPECT_NEAR(c.ReactionSeconds(k.skill), k.reaction, 1e-5f) << k.skill;
    EXPECT_NEAR(c.RefusedShare(k.skill), k.refused, 1e-5f) << k.skill;
    EXPECT_NEAR(c.DrawSeconds(eType::Circle, k.skill), k.circle, 1e-5f) << k.skill;
  }
  // Without a time of its own: the median of the anchor's times (Circle's here).
  EXPECT_NEAR(c.DrawSeconds(eType::Bolt, 0.75f), 1.0f, 1e-5f);
}

TEST(AutoPlayerCalibrationTest, TheShippedCalibrationLoadsAndOrdersItsSkills) {
  const Calibration c = Calibration::Load(Engine::Assets(std::string(GG_SOURCE_DIR) + "/assets"));
  ASSERT_GE(c.Anchors.size(), 3u);
  // A surer hand reacts sooner, draws a circle faster and is refused less often.
  EXPECT_LT(c.ReactionSeconds(1.0f), c.ReactionSeconds(0.75f));
  EXPECT_LT(c.ReactionSeconds(0.75f), c.ReactionSeconds(0.25f));
  EXPECT_LT(c.DrawSeconds(eType::Circle, 1.0f), c.DrawSeconds(eType::Circle, 0.25f));
  EXPECT_LE(c.RefusedShare(1.0f), c.RefusedShare(0.75f));
  EXPECT_LT(c.RefusedShare(0.75f), c.RefusedShare(0.25f));
}

TEST(AutoPlayerCalibrationTest, BrokenCalibrationsNameTheirField) {
  struct Case {
    const char* text;
    const char* where;
  };
  for (
      const Case& k : {
          Case{R"({"Anchors": []})", "/Anchors"},
          Case{R"({"Anchors": [{"Skill": 0.8, "DrawSeconds": {"Circle": 1}},
                                {"Skill": 0.2, "DrawSeconds": {"Circle": 1}}]})",
               "/Anchors"},
          Case{
              R"({"Anchors": [{"Skill": 0.5, "RefusedShare": 1.5, "DrawSeconds": {"Circle": 1}}]})",
              "/Anchors/0/RefusedShare"},
          Case{R"({"Anchors": [{"Skill": 0.5, "DrawSeconds": {"Circle": 0}}]})",
               "/Anchors/0/DrawSeconds"},
          Case{R"({"Anchors": [{"Skill": 0.5, "DrawSeconds": {"Spiral": 1}}]})",
               "/Anchors/0/DrawSeconds"},
      }) {
    try {
      Parse(k.text);
      ADD_FAILURE() << "accepted: " << k.text;
    } catch (const Engine::AssetError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(Calibration::kAssetPath), std::string::npos) << message;
      EXPECT_NE(message.find(k.where), std::string::npos) << message;
    }
  }
}

}  // namespace
