// How well the authored templates and acceptance scores serve the game, measured on the real
// development strokes: every stroke goes through the game's verdict with the game asking for its
// own type, for each other single type and for all types. The floors below are the results the
// templates achieved, with a little room; the table is printed on every run.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/gestures/GestureType.h"
#include "game/gestures/recognizer/Recognizer.h"
#include "tests/game/support/DevStrokesFile.h"
#include "tests/game/support/SyntheticStrokes.h"

namespace {

using ZR::Game::Data::GestureJudge;
using ZR::Game::Data::GestureType;
using eType = GestureType::eType;

struct Floors {
  double ownAccepted;    // share of strokes of the type accepted when the game asks for it
  double falseAccepted;  // share of other strokes accepted when the game asks for the type alone
};

// Types without development strokes have no own-acceptance floor (NaN-free: 0).
const std::map<eType, Floors> kFloors{
    {eType::LineH, {0.0, 0.01}},   {eType::LineV, {0.0, 0.02}},     {eType::Circle, {0.97, 0.09}},
    {eType::Square, {0.97, 0.06}}, {eType::V_Down, {0.97, 0.03}},   {eType::V_Up, {0.97, 0.01}},
    {eType::Z, {0.0, 0.01}},       {eType::N, {0.0, 0.01}},         {eType::Bolt, {0.0, 0.01}},
    {eType::Loop, {0.97, 0.01}},   {eType::Triangle, {0.97, 0.03}}, {eType::Right, {0.0, 0.01}},
    {eType::Left, {0.0, 0.01}},    {eType::W, {0.0, 0.01}},
};

struct Tally {
  int own = 0, ownAccepted = 0;                    // strokes of this type, asked alone
  int others = 0, falseAccepted = 0;               // strokes of other shapes, asked this type alone
  int allAsked = 0, allCorrect = 0, allWrong = 0;  // strokes of this type, game asking for all
};

// The catalogue as the game loads it from the source tree's assets.
std::vector<GestureJudge::Entry> AuthoredTemplates() {
  const Engine::Assets assets(std::string(GG_SOURCE_DIR) + "/assets");
  return ZR::Game::Data::GestureTemplatesAsset::Load(assets).ToEntries();
}

double Share(int part, int whole) { return whole == 0 ? 0.0 : static_cast<double>(part) / whole; }

TEST(TemplateQualityTest, TemplatesRecognizeTheDevelopmentStrokes) {
  const GestureJudge judge(AuthoredTemplates());
  const std::vector<GestureTest::DevStroke> strokes =
      GestureTest::LoadDevStrokes(std::string(GG_TEST_DATA_DIR) + "/dev-unistrokes.jsonl");
  ASSERT_FALSE(strokes.empty());

  std::vector<eType> all;
  for (const GestureJudge::Entry& entry : judge.Gestures()) all.push_back(entry.Type);
  // Every gesture type the game can ask for has templates.
  for (eType type : GestureType::All) {
    if (type == eType::None || type == eType::Universal) continue;
    const GestureJudge::Entry* entry = judge.GetGesture(type);
    ASSERT_NE(entry, nullptr) << GestureType::Name(type);
    EXPECT_FALSE(entry->Patterns.empty()) << GestureType::Name(type);
  }

  GestureRecognizer::Recognizer recognizer;
  std::map<eType, Tally> tally;
  int untyped = 0, untypedAccepted = 0;
  for (const GestureTest::DevStroke& stroke : strokes) {
    for (eType asked : all) {
      const GestureJudge::Verdict verdict = judge.Judge(recognizer, stroke.stroke, {asked});
      Tally& t = tally[asked];
      if (stroke.type == asked) {
        ++t.own;
        if (verdict.Accepted && verdict.Type == asked) ++t.ownAccepted;
      } else {
        ++t.others;
        if (verdict.Accepted) ++t.falseAccepted;
      }
    }
    const GestureJudge::Verdict verdict = judge.Judge(recognizer, stroke.stroke, all);
    if (stroke.type) {
      Tally& t = tally[*stroke.type];
      ++t.allAsked;
      if (verdict.Type == *stroke.type) {
        ++t.allCorrect;
      } else if (verdict.Accepted) {
        ++t.allWrong;
      }
    } else {
      ++untyped;
      if (verdict.Accepted) ++untypedAccepted;
    }
  }

  std::printf("\n%-9s %6s %8s %7s %8s | all types asked: %7s %6s\n", "type", "own", "accepted",
              "others", "false", "correct", "wrong");
  for (eType type : all) {
    const Tally& t = tally[type];
    if (t.own > 0) {
      std::printf("%-9s %6d %7.1f%% %7d %7.2f%% |", std::string(GestureType::Name(type)).c_str(),
                  t.own, 100.0 * Share(t.ownAccepted, t.own), t.others,
                  100.0 * Share(t.falseAccepted, t.others));
    } else {
      std::printf("%-9s %6s %8s %7d %7.2f%% |", std::string(GestureType::Name(type)).c_str(), "-",
                  "-", t.others, 100.0 * Share(t.falseAccepted, t.others));
    }
    if (t.allAsked > 0) {
      std::printf("                  %6.1f%% %5.1f%%", 100.0 * Share(t.allCorrect, t.allAsked),
                  100.0 * Share(t.allWrong, t.allAsked));
    }
    std::printf("\n");
  }
  std::printf(
      "shapes the game never asks for, accepted as some type when all are asked: %d of %d "
      "(%.1f%%)\n",
      untypedAccepted, untyped, 100.0 * Share(untypedAccepted, untyped));

  for (const auto& [type, floors] : kFloors) {
    const Tally& t = tally[type];
    const std::string name(GestureType::Name(type));
    if (t.own > 0) {
      EXPECT_GE(Share(t.ownAccepted, t.own), floors.ownAccepted) << name;
      EXPECT_GE(Share(t.allCorrect, t.allAsked), floors.ownAccepted) << name << " among all types";
      EXPECT_LE(Share(t.allWrong, t.allAsked), 0.02) << name << " taken for another type";
    }
    EXPECT_LE(Share(t.falseAccepted, t.others), floors.falseAccepted) << name;
  }
  EXPECT_LE(Share(untypedAccepted, untyped), 0.05);
}

// The development strokes hold no line, Z, N, bolt, chevron or W: synthetic strokes of every type
// give those types an acceptance rate. Their floors apply only to the types without real strokes;
// for the others the real strokes above are the better measure and are only printed here.
TEST(TemplateQualityTest, SyntheticStrokesOfEveryTypeAreAccepted) {
  const GestureJudge judge(AuthoredTemplates());
  const std::set<eType> inDevelopmentStrokes{eType::Circle, eType::Square, eType::V_Down,
                                             eType::V_Up,   eType::Loop,   eType::Triangle};
  std::vector<eType> all;
  for (const GestureJudge::Entry& entry : judge.Gestures()) all.push_back(entry.Type);

  GestureTest::SyntheticStrokes synthetic(42u);
  GestureRecognizer::Recognizer recognizer;
  constexpr int kPerType = 100;
  std::printf("\nsynthetic strokes, %d per type: %-9s %8s %8s\n", kPerType, "type", "accepted",
              "all");
  for (eType type : all) {
    int accepted = 0, correct = 0;
    for (int k = 0; k < kPerType; ++k) {
      const GestureRecognizer::GestureData stroke = synthetic.Make(type);
      if (judge.Judge(recognizer, stroke, {type}).Type == type) ++accepted;
      if (judge.Judge(recognizer, stroke, all).Type == type) ++correct;
    }
    std::printf("%37s %7.1f%% %7.1f%%\n", std::string(GestureType::Name(type)).c_str(),
                100.0 * Share(accepted, kPerType), 100.0 * Share(correct, kPerType));
    if (inDevelopmentStrokes.count(type) == 0) {
      EXPECT_GE(Share(accepted, kPerType), 0.95) << GestureType::Name(type);
      EXPECT_GE(Share(correct, kPerType), 0.95) << GestureType::Name(type);
    }
  }
}

}  // namespace
