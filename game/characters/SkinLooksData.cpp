// The JSON fields of the records in SkinLooksData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/characters/SkinLooksData.h"

namespace ZR::Game::Characters {

void DescribeRecord(Engine::RecordSchema<SkinLookData>& r) {
  r.Field("Name", &SkinLookData::Name).NonEmpty();
  r.Field("Body", &SkinLookData::Body);
  r.Field("Head", &SkinLookData::Head);
  r.Field("Accent", &SkinLookData::Accent);
}

void DescribeRecord(Engine::RecordSchema<SkinLooksData>& r) {
  r.Field("Looks", &SkinLooksData::Looks).NonEmpty();
  r.Check([](const SkinLooksData& d) -> std::string {
    for (size_t i = 0; i < d.Looks.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        if (d.Looks[i].Name == d.Looks[j].Name) {
          return "the look \"" + d.Looks[i].Name + "\" is coloured twice";
        }
      }
    }
    return "";
  });
}

}  // namespace ZR::Game::Characters
