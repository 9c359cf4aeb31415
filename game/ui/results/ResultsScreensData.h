// The designer's values for the result screens and the HUD coin counter (assets/ui/results.json):
// the counter's pulse and icon pops, the flying coin's look, and the screens' captions. The
// content builder hands them to the components; the coin amounts themselves come from the game
// configuration.
#pragma once

#include <string>

#include "engine/assets/RecordSchema.h"
#include "engine/math/Color.h"

namespace ZR::Game::UI {

// The coin counter's pulse on every addition: up to Scale over Time, back to 1 over Time. A Time
// of 0 turns the pulse off.
struct CoinTextAnimationData {
  float Time = 0.1f;
  float Scale = 1.25f;

  friend void DescribeRecord(Engine::RecordSchema<CoinTextAnimationData>& r);
};

// The small icon that pops over the counter's coin when coins arrive.
struct CoinIconPopData {
  // Pops closer together than this (seconds) are dropped, so a burst of coins makes one pop.
  float MaxTimeSpawn = 0.075f;
  float Time = 0.35f;
  float Scale = 1.8f;
  Engine::Color Color{1.0f, 0.85f, 0.2f, 0.8f};

  friend void DescribeRecord(Engine::RecordSchema<CoinIconPopData>& r);
};

struct CoinCounterData {
  CoinTextAnimationData Animation;
  CoinIconPopData IconPop;
  Engine::Color CoinColor{1.0f, 0.8f, 0.1f, 1.0f};
  float IconSize = 72.0f;

  friend void DescribeRecord(Engine::RecordSchema<CoinCounterData>& r);
};

struct LevelCompleteScreenData {
  std::string Title = "LEVEL COMPLETE!";
  std::string RewardCaption = "WATCH VIDEO";
  // Over the plain claim offered when no video is ready.
  std::string ClaimCaption = "CLAIM YOUR COINS";
  std::string ContinueCaption = "CONTINUE";
  // Size of the flying coins (pixels).
  float CoinSize = 64.0f;

  friend void DescribeRecord(Engine::RecordSchema<LevelCompleteScreenData>& r);
};

struct LevelFailScreenData {
  std::string Title = "ELIMINATED";
  // The place caption; "{0}" is replaced by the player's place.
  std::string PlaceFormat = "You placed #{0}";
  std::string BestRankingCaption = "NEW BEST!";
  std::string RestartCaption = "RESTART";
  // The restart counts the tournament as lost before resetting the game.
  bool SetLevelFail = true;

  friend void DescribeRecord(Engine::RecordSchema<LevelFailScreenData>& r);
};

// The tournament's winner screen: the title, and the control that starts the next tournament.
struct GameWinScreenData {
  std::string Title = "CHAMPION!";
  std::string PlayAgainCaption = "PLAY AGAIN";

  friend void DescribeRecord(Engine::RecordSchema<GameWinScreenData>& r);
};

struct ResultsScreensData {
  static constexpr const char* kAssetPath = "ui/results.json";

  CoinCounterData CoinCounter;
  LevelCompleteScreenData LevelComplete;
  LevelFailScreenData LevelFail;
  GameWinScreenData GameWin;

  friend void DescribeRecord(Engine::RecordSchema<ResultsScreensData>& r);
};

}  // namespace ZR::Game::UI
