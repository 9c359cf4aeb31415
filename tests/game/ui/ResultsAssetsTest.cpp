// The result screens' shipped values read cleanly, and a place caption without its placeholder is
// refused with the file and the field named.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/RecordSchema.h"
#include "game/content/ResultsContent.h"
#include "game/ui/results/ResultsScreensData.h"
#include "tests/game/support/GameTestFixture.h"

namespace {

using ZR::Game::UI::ResultsScreensData;

// Checks the loading path of the result screens' values from both ends: the shipped data goes
// through the content loader and must leave no logged problem, while a literal JSON text goes
// straight to the parser and must raise an AssetError.
class ResultsAssetsTest : public GameTests::GameTestFixture {};

TEST_F(ResultsAssetsTest, TheShippedFileReadsWithoutProblems) {
  const ResultsScreensData data = ZR::Game::Content::LoadResultsScreensData(Engine::Assets::Main());
  // The message is built only when the check fails, so front() isn't called on an empty list.
  EXPECT_TRUE(LoggedProblems().empty()) << LoggedProblems().front();
  EXPECT_NE(data.LevelFail.PlaceFormat.find("{0}"), std::string::npos);
  EXPECT_GT(data.CoinCounter.Animation.Time, 0.0f) << "the counter is meant to pulse";
}

TEST_F(ResultsAssetsTest, APlaceFormatWithoutItsPlaceholderIsRefused) {
  try {
    Engine::ParseAsset<ResultsScreensData>(R"({"LevelFail": {"PlaceFormat": "You placed"}})",
                                           "ui/results.json");
    // FAIL leaves the test by returning, so the catch below deals only with the error of the
    // parser.
    FAIL() << "accepted a place caption that cannot show the place";
  } catch (const Engine::AssetError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("ui/results.json"), std::string::npos) << message;
    EXPECT_NE(message.find("PlaceFormat"), std::string::npos) << message;
  }
}

}  // namespace
