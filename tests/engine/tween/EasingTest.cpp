// The easing curves against the reference table, and the flash curves' own definition.
#include "engine/tween/Easing.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/tween/TweenTestSupport.h"

namespace Engine::Tweening {
namespace {

constexpr double kTolerance = 1e-5;

struct ElasticCase {
  const char* column;
  Ease ease;
  float amplitude;
};

class EasingTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_Data = Testing::LoadTestData("easing.json"); }
  static const nlohmann::json& Data() { return s_Data; }

  // Compares one curve to a column of the table, end points exactly.
  static void ExpectColumn(const std::string& label, const nlohmann::json& expected,
                           const std::function<float(float)>& curve) {
    const nlohmann::json& ts = Data()["meta"]["t"];
    ASSERT_EQ(ts.size(), expected.size()) << label;
    for (std::size_t i = 0; i < ts.size(); ++i) {
      const float t = ts[i].get<float>();
      const double want = expected[i].get<double>();
      const float got = curve(t);
      if (t == 0.0f || t == 1.0f) {
        EXPECT_EQ(got, static_cast<float>(std::round(want))) << label << " at t=" << t;
      } else {
        EXPECT_NEAR(got, want, kTolerance) << label << " at t=" << t;
      }
    }
  }

 private:
  static inline nlohmann::json s_Data;
};

TEST_F(EasingTable, EveryPennerCurveButElasticMatchesTheReference) {
  int checked = 0;
  for (const auto& [name, column] : Data()["reference"].items()) {
    if (name.find("Elastic") != std::string::npos) continue;
    const std::optional<Ease> ease = Easing::FromName(name);
    ASSERT_TRUE(ease.has_value()) << "no ease named " << name;
    ExpectColumn(name, column, [&](float t) { return Easing::Evaluate(*ease, t); });
    ++checked;
  }
  EXPECT_EQ(checked, 28);  // Linear and nine families of three
}

TEST_F(EasingTable, ElasticUsesTheLibraryAmplitudeByDefault) {
  const ElasticCase cases[] = {
      {"InElastic(a=1.70158,p=0.3)", Ease::InElastic, Easing::kDefaultOvershoot},
      {"OutElastic(a=1.70158,p=0.3)", Ease::OutElastic, Easing::kDefaultOvershoot},
      {"InOutElastic(a=1.70158,p=0.45)", Ease::InOutElastic, Easing::kDefaultOvershoot},
      // Penner's own amplitude 1 is the reference column, reachable through the parameter.
      {"InElastic(a=1,p=0.3)", Ease::InElastic, 1.0f},
      {"OutElastic(a=1,p=0.3)", Ease::OutElastic, 1.0f},
      {"InOutElastic(a=1,p=0.45)", Ease::InOutElastic, 1.0f},
  };
  for (const ElasticCase& c : cases) {
    ExpectColumn(c.column, Data()["engine_convention_variants"][c.column],
                 [&](float t) { return Easing::Evaluate(c.ease, t, c.amplitude); });
  }
  ExpectColumn("InElastic reference", Data()["reference"]["InElastic"],
               [](float t) { return Easing::Evaluate(Ease::InElastic, t, 1.0f, 0.3f); });
}

TEST(Easing, PennerCurvesClampOutsideTheCourse) {
  for (int e = 0; e < static_cast<int>(Ease::Flash); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << Easing::Name(ease);
    EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f) << Easing::Name(ease);
  }
}

TEST(Easing, NamesRoundTripAndUnknownNamesYieldNothing) {
  for (int e = 0; e < static_cast<int>(Ease::Custom); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_EQ(Easing::FromName(Easing::Name(ease)), ease);
  }
  EXPECT_FALSE(Easing::FromName("Custom").has_value());
  EXPECT_FALSE(Easing::FromName("outquad").has_value());
}

TEST(Easing, FlashAlternatesAndEndsByTheParityOfItsCount) {
  // Three flashes: up, down, up; ends on the end value.
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 6.0f, 3.0f, 0.0f), 0.5f, 1e-6);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 3.0f, 3.0f, 0.0f), 1.0f, 1e-6);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 3.0f, 0.0f), 0.5f, 1e-6);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2.0f / 3.0f, 3.0f, 0.0f), 0.0f, 1e-6);
  EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1.0f, 3.0f, 0.0f), 1.0f);
  // An even count comes back to the start; the default overshoot rounds to two flashes.
  EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1.0f, 4.0f, 0.0f), 0.0f);
  EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1.0f), 0.0f);
  EXPECT_EQ(Easing::Evaluate(Ease::Flash, 0.0f, 4.0f, 0.0f), 0.0f);
}

TEST(Easing, FlashDecayShapesTheFlashesAroundTheProgress) {
  // A positive period makes the flashes die down onto the end value, whatever the count.
  EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1.0f, 4.0f, 1.0f), 1.0f);
  const float full = Easing::Evaluate(Ease::Flash, 0.625f, 4.0f, 0.0f);
  const float decayed = Easing::Evaluate(Ease::Flash, 0.625f, 4.0f, 1.0f);
  const float grown = Easing::Evaluate(Ease::Flash, 0.625f, 4.0f, -1.0f);
  EXPECT_LT(std::fabs(decayed - 0.625f), std::fabs(full - 0.625f));
  EXPECT_LT(std::fabs(decayed - 0.625f), std::fabs(grown - 0.625f));
  // In/Out warp the progress first: InFlash lags Flash, OutFlash leads it.
  EXPECT_LT(Easing::Evaluate(Ease::InFlash, 0.1f, 1.0f, 0.0f),
            Easing::Evaluate(Ease::Flash, 0.1f, 1.0f, 0.0f));
  EXPECT_GT(Easing::Evaluate(Ease::OutFlash, 0.1f, 1.0f, 0.0f),
            Easing::Evaluate(Ease::Flash, 0.1f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace Engine::Tweening
