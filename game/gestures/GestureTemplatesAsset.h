// The authored gesture catalogue as an asset (assets/gestures/templates.json): per gesture type its
// templates, spawn weight and acceptance score, validated at load with messages that name the file
// and the JSON path of the mistake.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/EnumNames.h"
#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureType.h"

template <>
struct Engine::EnumNames<ZR::Game::Data::GestureType::eType> {
  using E = ZR::Game::Data::GestureType::eType;
  static constexpr Engine::EnumName<E> Names[] = {{E::None, "None"},
                                                  {E::Universal, "Universal"},
                                                  {E::LineH, "LineH"},
                                                  {E::LineV, "LineV"},
                                                  {E::Circle, "Circle"},
                                                  {E::Square, "Square"},
                                                  {E::V_Down, "V_Down"},
                                                  {E::V_Up, "V_Up"},
                                                  {E::Z, "Z"},
                                                  {E::N, "N"},
                                                  {E::Bolt, "Bolt"},
                                                  {E::Loop, "Loop"},
                                                  {E::Triangle, "Triangle"},
                                                  {E::Right, "Right"},
                                                  {E::Left, "Left"},
                                                  {E::W, "W"}};
};

namespace ZR::Game::Data {

class GestureTemplatesAsset {
 public:
  static constexpr std::string_view kPath = "gestures/templates.json";

  struct Line {
    bool closed = false;
    std::vector<Engine::Vector2> points;
  };
  struct Template {
    std::string id;
    bool useLinesOrder = false;
    bool useLinesDirections = false;
    std::vector<Line> lines;
  };
  struct Gesture {
    GestureType::eType type = GestureType::eType::None;
    int chanceToSpawn = 10;
    float scoreToAccept = 0.725f;
    std::vector<Template> templates;
  };
  int format = 1;
  std::vector<Gesture> gestures;

  // Throws Engine::AssetError naming the file and the JSON path of the first mistake.
  static GestureTemplatesAsset Load(const Engine::Assets& assets, std::string_view path = kPath);
  // The catalogue entries in file order, ready for the stroke verdict.
  std::vector<GestureJudge::Entry> ToEntries() const;
};

}  // namespace ZR::Game::Data
