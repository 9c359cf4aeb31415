// How well the authored templates and acceptance scores serve the game, measured on the real
// development strokes as the drawing zone captures them: every stroke goes through the game's
// verdict with the game asking for each single type and for all types. The floors below are what
// the templates achieve on these strokes, with a little room; the table is printed on every run.
// Figures on people left out of the tuning come from scripts/gesture-table --held-out.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/game/gestures/RealStrokes.h"
#include "tests/game/support/SyntheticStrokes.h"

namespace {

using ZR::Game::Data::GestureJudge;
using ZR::Game::Data::GestureType;
using eType = GestureType::eType;

struct Floors {
  double ownAccepted;    // share of the type's strokes accepted when the game asks for it alone
  double worstPerson;    // the same share for the person it serves worst
  double falseAccepted;  // share of other strokes accepted when the game asks for the type alone
};

// Types without real strokes (N, Bolt) have only a false-acceptance ceiling here.
const std::map<eType, Floors> kFloors{
    {eType::LineH, {0.99, 0.93, 0.005}},   {eType::LineV, {0.99, 0.93, 0.01}},
    {eType::Circle, {0.98, 0.94, 0.04}},   {eType::Square, {0.94, 0.75, 0.03}},
    {eType::V_Down, {0.97, 0.85, 0.01}},   {eType::V_Up, {0.98, 0.95, 0.01}},
    {eType::Z, {0.8, 0.7, 0.005}},         {eType::N, {0.0, 0.0, 0.005}},
    {eType::Bolt, {0.0, 0.0, 0.02}},       {eType::Loop, {0.97, 0.9, 0.025}},
    {eType::Triangle, {0.99, 0.95, 0.01}}, {eType::Right, {0.99, 0.95, 0.025}},
    {eType::Left, {0.99, 0.95, 0.045}},    {eType::W, {0.97, 0.93, 0.04}},
};

struct Tally {
  int own = 0, ownAccepted = 0;                    // strokes of this type, asked alone
  int others = 0, falseAccepted = 0;               // strokes of other shapes, asked this type alone
  int allAsked = 0, allCorrect = 0, allWrong = 0;  // strokes of this type, game asking for all
  std::map<std::string, std::pair<int, int>> people;  // per person: accepted, own strokes
  double WorstPerson() const {
    double worst = 1.0;
    for (const auto& [person, counts] : people) {
      worst = std::min(worst, static_cast<double>(counts.first) / counts.second);
    }
    return worst;
  }
};

// The catalogue as the game loads it from the source tree's assets.
std::vector<GestureJudge::Entry> AuthoredTemplates() {
  const Engine::Assets assets(std::string(GG_SOURCE_DIR) + "/assets");
  return ZR::Game::Data::GestureTemplatesAsset::Load(assets).ToEntries();
}

double Share(int part, int whole) { return whole == 0 ? 0.0 : static_cast<double>(part) / whole; }

TEST(TemplateQualityTest, TemplatesRecognizeTheDevelopmentStrokes) {
  const GestureJudge judge(AuthoredTemplates());
  const std::vector<GestureTest::RealStroke> strokes =
      GestureTest::LoadAllRealStrokes(GG_TEST_DATA_DIR);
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
  int untyped = 0, untypedAccepted = 0, allCorrect = 0, typed = 0;
  for (const GestureTest::RealStroke& stroke : strokes) {
    for (eType asked : all) {
      const GestureJudge::Verdict verdict = judge.Judge(recognizer, stroke.stroke, {asked});
      Tally& t = tally[asked];
      if (stroke.type == asked) {
        const bool accepted = verdict.Accepted && verdict.Type == asked;
        ++t.own;
        t.ownAccepted += accepted;
        auto& person = t.people[stroke.person];
        person.first += accepted;
        ++person.second;
      } else {
        ++t.others;
        if (verdict.Accepted) ++t.falseAccepted;
      }
    }
    const GestureJudge::Verdict verdict = judge.Judge(recognizer, stroke.stroke, all);
    if (stroke.type) {
      Tally& t = tally[*stroke.type];
      ++t.allAsked;
      ++typed;
      if (verdict.Type == *stroke.type) {
        ++t.allCorrect;
        ++allCorrect;
      } else if (verdict.Accepted) {
        ++t.allWrong;
      }
    } else {
      ++untyped;
      if (verdict.Accepted) ++untypedAccepted;
    }
  }

  std::printf("\n%-9s %6s %8s %6s %7s %8s | all types asked: %7s %6s\n", "type", "own", "accepted",
              "worst", "others", "false", "correct", "wrong");
  int falseAccepted = 0, others = 0;
  for (eType type : all) {
    const Tally& t = tally[type];
    falseAccepted += t.falseAccepted;
    others += t.others;
    if (t.own > 0) {
      std::printf("%-9s %6d %7.1f%% %5.1f%% %7d %7.2f%% |",
                  std::string(GestureType::Name(type)).c_str(), t.own,
                  100.0 * Share(t.ownAccepted, t.own), 100.0 * t.WorstPerson(), t.others,
                  100.0 * Share(t.falseAccepted, t.others));
      std::printf("                  %6.1f%% %5.1f%%", 100.0 * Share(t.allCorrect, t.allAsked),
                  100.0 * Share(t.allWrong, t.allAsked));
    } else {
      std::printf("%-9s %6s %8s %6s %7d %7.2f%% |", std::string(GestureType::Name(type)).c_str(),
                  "-", "-", "-", t.others, 100.0 * Share(t.falseAccepted, t.others));
    }
    std::printf("\n");
  }
  std::printf(
      "other shapes accepted, each type asked alone: %.2f%%; all types asked: %.1f%% "
      "given their own type, never-asked shapes taken for some type %.1f%%\n",
      100.0 * Share(falseAccepted, others), 100.0 * Share(allCorrect, typed),
      100.0 * Share(untypedAccepted, untyped));

  for (const auto& [type, floors] : kFloors) {
    const Tally& t = tally[type];
    const std::string name(GestureType::Name(type));
    if (t.own > 0) {
      EXPECT_GE(Share(t.ownAccepted, t.own), floors.ownAccepted) << name;
      EXPECT_GE(t.WorstPerson(), floors.worstPerson) << name << ", its worst-served person";
    } else {
      EXPECT_EQ(floors.ownAccepted, 0.0) << name << " has strokes now: give it a floor";
    }
    EXPECT_LE(Share(t.falseAccepted, t.others), floors.falseAccepted) << name;
  }
  EXPECT_LE(Share(falseAccepted, others), 0.02);
  EXPECT_GE(Share(allCorrect, typed), 0.97);
  EXPECT_LE(Share(untypedAccepted, untyped), 0.16);
}

// The development strokes hold no N and no bolt: synthetic strokes of every type give those two an
// acceptance rate. The floors apply only to them; for the others the real strokes above are the
// better measure and are only printed here.
TEST(TemplateQualityTest, SyntheticStrokesOfEveryTypeAreAccepted) {
  const GestureJudge judge(AuthoredTemplates());
  const std::set<eType> withoutRealStrokes{eType::N, eType::Bolt};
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
    if (withoutRealStrokes.count(type) != 0) {
      EXPECT_GE(Share(accepted, kPerType), 0.95) << GestureType::Name(type);
      EXPECT_GE(Share(correct, kPerType), 0.95) << GestureType::Name(type);
    }
  }
}

}  // namespace
