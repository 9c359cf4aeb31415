// The screenshots of a whole tournament, as `glyph-gauntlet shots` writes them: every moment a
// player sees is caught once its event came (the lobby, the search, the roulette, the countdown,
// each mini-game and its own moments, a stroke, the result, an ad, the qualification and its
// falls, the end), each picture of the game is a drawn frame at the window's size that differs
// from the one before, the roulette's window and the countdown's caption are on screen in theirs,
// and the periodic shots keep their interval.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/ShotsSession.h"
#include "engine/math/Color.h"
#include "frontend/Png.h"
#include "frontend/RgbaImage.h"
#include "tests/app/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using Frontend::RgbaImage;

float Distance(Engine::Color a, Engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

// Pixels of the box (engine screen pixels, origin bottom left) within `tolerance` of the colour.
int PixelsNear(const RgbaImage& image, Engine::Color colour, int x0, int y0, int x1, int y1,
               float tolerance) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (Distance(image.At(x, image.height - 1 - y), colour) <= tolerance) ++count;
    }
  }
  return count;
}

int DistinctColours(const RgbaImage& image) {
  std::set<int> seen;
  for (int y = 0; y < image.height; y += 2) {
    for (int x = 0; x < image.width; x += 2) {
      const Engine::Color c = image.At(x, y);
      seen.insert(static_cast<int>(c.r * 15.0f + 0.5f) * 256 +
                  static_cast<int>(c.g * 15.0f + 0.5f) * 16 + static_cast<int>(c.b * 15.0f + 0.5f));
    }
  }
  return static_cast<int>(seen.size());
}

double ShareDiffering(const RgbaImage& a, const RgbaImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (Distance(a.At(x, y), b.At(x, y)) > 0.05f) ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.width) * a.height);
}

Engine::Color Hex(const std::string& text) {
  const unsigned long v = std::stoul(text.substr(1, 6), nullptr, 16);
  return {static_cast<float>((v >> 16) & 0xFF) / 255.0f,
          static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f,
          1.0f};
}

class ShotsSessionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_Options.Session.AssetsRoot = GG_SOURCE_DIR "/assets";
    // A tournament with a round won, then lost: every kind of moment comes up.
    s_Options.Session.Seed = 2;
    // A folder of this process's own: the cases run side by side, each with this set-up.
    s_Options.OutDir = GlyphGauntlet::Testing::FreshDir("shots");
    s_Options.EverySeconds = 20.0;
    GlyphGauntlet::ShotsSession session(s_Options);
    s_Result = session.Run();
  }

  // The first shot of the moment, loaded; empty when there is none.
  static RgbaImage First(const std::string& moment) {
    for (const auto& shot : s_Result.Shots) {
      if (shot.Moment == moment) return Frontend::LoadPng(shot.File.string()).value_or(RgbaImage{});
    }
    return {};
  }

  static inline GlyphGauntlet::ShotsOptions s_Options;
  static inline GlyphGauntlet::ShotsSession::Result s_Result;
};

TEST_F(ShotsSessionTest, EveryMomentOfTheTournamentIsADrawnFrameUnlikeTheOneBefore) {
  ASSERT_EQ(s_Result.Error, "");
  ASSERT_FALSE(s_Result.TimedOut);
  std::set<std::string> moments;
  for (const auto& shot : s_Result.Shots) moments.insert(shot.Moment);
  for (const char* moment :
       {"welcome", "search", "roulette", "countdown", "race", "stroke", "qualified", "falls"}) {
    EXPECT_TRUE(moments.count(moment)) << "no shot of the " << moment;
  }
  EXPECT_TRUE(moments.count("winner") || moments.count("fail")) << "no shot of the end";
  if (moments.count("result")) {
    EXPECT_TRUE(moments.count("coins")) << "a round won pays coins";
  }
  // The tournament of this seed has a pistol duel: its own moments come with it.
  ASSERT_TRUE(moments.count("duel-aim"));
  for (const char* moment : {"duel-shot", "duel-hit", "duel-fall"}) {
    EXPECT_TRUE(moments.count(moment)) << "no shot of the " << moment;
  }

  RgbaImage previous;
  for (size_t i = 0; i < s_Result.Shots.size(); ++i) {
    const auto& shot = s_Result.Shots[i];
    SCOPED_TRACE(shot.File.filename().string());
    EXPECT_NE(shot.File.filename().string().find(shot.Moment), std::string::npos)
        << "the file name says the moment";
    const std::optional<RgbaImage> image = Frontend::LoadPng(shot.File.string());
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, s_Options.Width);
    ASSERT_EQ(image->height, s_Options.Height);
    // A full-screen ad is a plain card of its own; every picture of the game is a drawn frame.
    if (shot.Moment.rfind("ad-", 0) != 0) {
      EXPECT_GT(DistinctColours(*image), 40) << "a drawn frame, not a flat one";
    }
    // Two moments of the same frame (a periodic shot as a stroke lands) share the picture.
    if (i > 0 && s_Result.Shots[i - 1].GameSeconds != shot.GameSeconds) {
      EXPECT_GT(ShareDiffering(previous, *image), 0.002)
          << "same picture as " << s_Result.Shots[i - 1].File.filename().string();
    }
    previous = *image;
  }
}

TEST_F(ShotsSessionTest, TheRouletteWindowAndTheCountdownCaptionAreOnScreen) {
  ASSERT_EQ(s_Result.Error, "");
  std::ifstream file(GG_SOURCE_DIR "/assets/ui/screens.json");
  const nlohmann::json screens = nlohmann::json::parse(file);
  const RgbaImage roulette = First("roulette");
  const RgbaImage race = First("race");
  ASSERT_FALSE(roulette.empty());
  ASSERT_FALSE(race.empty());
  // The window at the middle of the screen shows the mini-games' icons, in their colours.
  const int cx = roulette.width / 2;
  const int cy = roulette.height / 2;
  int iconPixels = 0;
  int iconPixelsInRace = 0;
  for (const auto& icon : screens["Roulette"]["Icons"]) {
    const Engine::Color colour = Hex(icon["Color"].get<std::string>());
    iconPixels += PixelsNear(roulette, colour, cx - 320, cy - 140, cx + 320, cy + 140, 0.06f);
    iconPixelsInRace += PixelsNear(race, colour, cx - 320, cy - 140, cx + 320, cy + 140, 0.06f);
  }
  const auto& iconSize = screens["Roulette"]["IconSize"];
  const double iconArea = iconSize[0].get<double>() * iconSize[1].get<double>();
  EXPECT_GT(iconPixels, iconArea / 2) << "at least half an icon in the roulette's window";
  EXPECT_GT(iconPixels, 4 * iconPixelsInRace + 1000);

  // The countdown's first step, large above the middle. The race behind it looks the same from
  // stone to stone (the camera follows the runner down straight tracks, white ones under the
  // caption too), so what the caption adds is the white a race shot lacks there.
  const int captionY = cy + static_cast<int>(screens["Timer"]["Position"][1].get<double>() *
                                             roulette.height / 1280.0);
  const RgbaImage countdown = First("countdown");
  ASSERT_FALSE(countdown.empty());
  const Engine::Color white = Engine::Color::white();
  for (const auto& shot : s_Result.Shots) {
    if (shot.Moment != "race") continue;
    const std::optional<RgbaImage> racing = Frontend::LoadPng(shot.File.string());
    ASSERT_TRUE(racing.has_value());
    int added = 0;
    for (int y = captionY - 70; y < captionY + 70; ++y) {
      for (int x = cx - 70; x < cx + 70; ++x) {
        const int row = countdown.height - 1 - y;
        added += Distance(countdown.At(x, row), white) <= 0.08f &&
                 Distance(racing->At(x, row), white) > 0.08f;
      }
    }
    EXPECT_GT(added, 400) << "the caption's strokes, against " << shot.File.filename().string();
  }
}

TEST_F(ShotsSessionTest, PeriodicShotsComeEverySoManySecondsOfGameTime) {
  ASSERT_EQ(s_Result.Error, "");
  std::vector<double> times;
  for (const auto& shot : s_Result.Shots) {
    if (shot.Moment == "time") times.push_back(shot.GameSeconds);
  }
  // Each on a multiple of the interval, the first at the first; one that falls while an ad
  // covers the game is skipped.
  ASSERT_GE(times.size(), 2u);
  EXPECT_NEAR(times[0], 20.0, 1.0 / 60.0 + 1e-6);
  for (size_t i = 1; i < times.size(); ++i) {
    const double intervals = std::round(times[i] / 20.0);
    EXPECT_GT(intervals, std::round(times[i - 1] / 20.0));
    EXPECT_NEAR(times[i], 20.0 * intervals, 1.0 / 60.0 + 1e-6);
  }
}

}  // namespace
