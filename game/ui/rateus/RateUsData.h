// The designer's values for the rate-us popup (assets/ui/rateus.json): its themes, the one in use,
// whether the stars start lit, its captions and the rays turning behind it.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"
#include "engine/math/Color.h"

namespace ZandrelSDKSlim {

// A named picture and the tint it is drawn with.
struct RateUsPictureData {
  std::string Sprite;
  Engine::Color Tint = Engine::Color::white();

  friend void DescribeRecord(Engine::RecordSchema<RateUsPictureData>& r) {
    r.Field("Sprite", &RateUsPictureData::Sprite).NonEmpty();
    r.Field("Tint", &RateUsPictureData::Tint);
  }
};

struct RateUsSchemaData {
  std::string Name;
  RateUsPictureData PanelBg;
  RateUsPictureData TitleBg;
  Engine::Color TitleTextColor = Engine::Color::white();
  RateUsPictureData StarOn;
  RateUsPictureData StarOff;
  RateUsPictureData YesButtonBg;
  Engine::Color YesButtonTextColor = Engine::Color::white();

  friend void DescribeRecord(Engine::RecordSchema<RateUsSchemaData>& r) {
    r.Field("Name", &RateUsSchemaData::Name).NonEmpty();
    r.Field("PanelBg", &RateUsSchemaData::PanelBg);
    r.Field("TitleBg", &RateUsSchemaData::TitleBg);
    r.Field("TitleTextColor", &RateUsSchemaData::TitleTextColor);
    r.Field("StarOn", &RateUsSchemaData::StarOn);
    r.Field("StarOff", &RateUsSchemaData::StarOff);
    r.Field("YesButtonBg", &RateUsSchemaData::YesButtonBg);
    r.Field("YesButtonTextColor", &RateUsSchemaData::YesButtonTextColor);
  }
};

struct RateUsData {
  static constexpr const char* kAssetPath = "ui/rateus.json";

  std::vector<RateUsSchemaData> Schemas;
  // Index into Schemas.
  int SelectedSchema = 0;
  bool StarsOnByDefault = false;
  std::string Title = "ENJOYING THE GAME?";
  std::string Question = "Tap a star to rate us";
  std::string LaterCaption = "LATER";
  std::string NoCaption = "NO";
  std::string YesCaption = "RATE";
  Engine::Color DimColor{0.02f, 0.03f, 0.08f, 0.8f};
  // The rays behind the panel: their colour and the seconds of one full turn (real time).
  Engine::Color RaysColor{1.0f, 0.9f, 0.5f, 0.25f};
  float RaysSecondsPerTurn = 8.0f;

  friend void DescribeRecord(Engine::RecordSchema<RateUsData>& r) {
    r.Field("Schemas", &RateUsData::Schemas).NonEmpty();
    r.Field("SelectedSchema", &RateUsData::SelectedSchema).Min(0);
    r.Field("StarsOnByDefault", &RateUsData::StarsOnByDefault);
    r.Field("Title", &RateUsData::Title);
    r.Field("Question", &RateUsData::Question);
    r.Field("LaterCaption", &RateUsData::LaterCaption);
    r.Field("NoCaption", &RateUsData::NoCaption);
    r.Field("YesCaption", &RateUsData::YesCaption);
    r.Field("DimColor", &RateUsData::DimColor);
    r.Field("RaysColor", &RateUsData::RaysColor);
    r.Field("RaysSecondsPerTurn", &RateUsData::RaysSecondsPerTurn).Min(0.1f);
  }
};

}  // namespace ZandrelSDKSlim
