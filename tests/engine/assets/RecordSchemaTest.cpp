// Records declared with RecordSchema: every field kind round-trips, absent fields keep their
// defaults, unknown fields are reported, and every wrong value stops the load with a message
// naming the file and the JSON pointer.
#include "engine/assets/RecordSchema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "tests/engine/storage/LogCapture.h"

namespace Sample {

// The gaps keep a member's number apart from its position: 11 must read as OutQuad, the third
// member, and 7 must match none.
enum class eEase { Linear = 0, OutSine = 10, OutQuad = 11 };

}  // namespace Sample

// The order of this table is also the order in which error messages list the accepted names.
template <>
struct Engine::EnumNames<Sample::eEase> {
  static constexpr Engine::EnumName<Sample::eEase> Names[] = {{Sample::eEase::Linear, "Linear"},
                                                              {Sample::eEase::OutSine, "OutSine"},
                                                              {Sample::eEase::OutQuad, "OutQuad"}};
};

namespace Sample {

// The defaulted comparison is exact, floats included, so the round trip test tolerates no
// rounding.
struct FadeData {
  float Time = 0.4f;
  float Alpha = 0.8f;
  Engine::Color Color{};
  bool operator==(const FadeData&) const = default;

  friend void DescribeRecord(Engine::RecordSchema<FadeData>& r) {
    r.Field("Time", &FadeData::Time).Min(0.0f);
    // Both ends are allowed: the round trip writes Alpha 1, while 1.5 is refused.
    r.Field("Alpha", &FadeData::Alpha).Range(0.0f, 1.0f);
    r.Field("Color", &FadeData::Color);
  }
};

struct RangeValue {
  float Min = 0.0f;
  float Max = 1.0f;
  bool operator==(const RangeValue&) const = default;

  friend void DescribeRecord(Engine::RecordSchema<RangeValue>& r) {
    r.Field("Min", &RangeValue::Min);
    r.Field("Max", &RangeValue::Max);
    // A rule over two fields belongs to the record, so its error points at the record, such as
    // /Range, and not at Min or Max. Equal bounds pass.
    r.Check([](const RangeValue& v) { return v.Min <= v.Max; }, "Min must not be greater than Max");
  }
};

struct Item {
  std::string Name;
  int Weight = 1;
  bool operator==(const Item&) const = default;

  friend void DescribeRecord(Engine::RecordSchema<Item>& r) {
    r.Field("Name", &Item::Name).Required();
    // A rule on one field, reported at that field: Weight 4 gives "/Items/0/Weight: must be odd".
    // The default of 1 satisfies it.
    r.Field("Weight", &Item::Weight).Check([](int w) { return w % 2 == 1; }, "must be odd");
  }
};

// Has one required field, so it shows when a nested record counts as absent: Everything holds it
// as an optional, Holder as a plain member.
struct Owner {
  std::string Id;
  bool operator==(const Owner&) const = default;
  friend void DescribeRecord(Engine::RecordSchema<Owner>& r) {
    r.Field("Id", &Owner::Id).Required();
  }
};

// Base part of Everything. Its fields lie in the same JSON object as the derived ones, with no key
// of their own.
struct BaseSettings {
  bool BaseFlag = false;
  int Level = 1;
  bool operator==(const BaseSettings&) const = default;
  friend void DescribeRecord(Engine::RecordSchema<BaseSettings>& r) {
    r.Field("BaseFlag", &BaseSettings::BaseFlag);
    r.Field("Level", &BaseSettings::Level);
    // When this check fails through Everything, the message has no pointer, only the file name:
    // the base shares the root object.
    r.Check([](const BaseSettings& s) { return s.Level >= 1; }, "Level starts at 1");
  }
};

// Every kind of field, with defaults that differ from the zero value.
struct Everything : BaseSettings {
  // These initialisers are what an absent field keeps. Being different from zero, they let a test
  // tell a field left alone from one reset to zero.
  bool Enabled = true;
  int Count = 3;
  std::int64_t Big = 1;
  float Ratio = 0.5f;
  double Precise = 0.25;
  std::string Title = "untitled";
  eEase Ease = eEase::OutSine;
  Engine::Vector2 Offset{1.0f, 2.0f};
  Engine::Vector3 Position{};
  Engine::Vector2Int Cell{1, 2};
  Engine::Color Tint = Engine::Color::white();
  // Only Time differs from FadeData's own defaults. A file that gives just Fade/Alpha must keep
  // this 2, not fall back to 0.4.
  FadeData Fade{.Time = 2.0f};
  RangeValue Range{};
  std::vector<int> Numbers{1, 2};
  std::vector<Item> Items;
  std::vector<eEase> Eases;
  // Starts with one colour, so leaving the field out satisfies NonEmpty while writing an empty
  // list does not.
  std::vector<Engine::Color> ColorSchemes{Engine::Color::black()};
  // Absent and null both leave this empty. The minimum set in DescribeRecord applies to a value
  // that is given, so -1 is refused.
  std::optional<float> Limit;
  // Leaving Owned out is fine, but "Owned": {} creates an Owner without its Id and fails at
  // /Owned/Id.
  std::optional<Owner> Owned;
  // Keys are free text, so they can hold the characters that JSON pointers escape: a/b shows as
  // a~1b in a message.
  std::map<std::string, float> Weights;
  // Keys are member names of the enum; an unknown one is refused as an unknown enum value would
  // be.
  std::map<eEase, RangeValue> ByEase;
  bool operator==(const Everything&) const = default;

  friend void DescribeRecord(Engine::RecordSchema<Everything>& r) {
    // Comes first so that the base fields are written ahead of the derived ones.
    r.Include<BaseSettings>();
    r.Field("Enabled", &Everything::Enabled);
    r.Field("Count", &Everything::Count);
    r.Field("Big", &Everything::Big);
    r.Field("Ratio", &Everything::Ratio);
    r.Field("Precise", &Everything::Precise);
    r.Field("Title", &Everything::Title);
    r.Field("Ease", &Everything::Ease);
    r.Field("Offset", &Everything::Offset);
    r.Field("Position", &Everything::Position);
    r.Field("Cell", &Everything::Cell);
    r.Field("Tint", &Everything::Tint);
    r.Field("Fade", &Everything::Fade);
    r.Field("Range", &Everything::Range);
    r.Field("Numbers", &Everything::Numbers);
    r.Field("Items", &Everything::Items);
    r.Field("Eases", &Everything::Eases);
    r.Field("ColorSchemes", &Everything::ColorSchemes).NonEmpty();
    r.Field("Limit", &Everything::Limit).Min(0.0f);
    r.Field("Owned", &Everything::Owned);
    r.Field("Weights", &Everything::Weights);
    r.Field("ByEase", &Everything::ByEase);
  }
};

// A record whose nested record has a required field of its own.
struct Holder {
  // Not an optional: a missing Owned still leaves an Owner whose Id was never given.
  Owner Owned;
  friend void DescribeRecord(Engine::RecordSchema<Holder>& r) { r.Field("Owned", &Holder::Owned); }
};

}  // namespace Sample

namespace Engine {
namespace {

using Sample::eEase;
using Sample::Everything;
using Testing::LogCapture;

// Only a label for messages. ParseAsset gets the text itself, so no such file has to exist.
constexpr const char* k_File = "config/GameConfig.json";

// Sets the fields to edge values and to values other than their defaults, so a field that is lost
// on writing or reading breaks the comparison.
TEST(RecordSchemaTest, EveryFieldKindRoundTrips) {
  Everything value;
  value.BaseFlag = true;
  value.Level = 7;
  value.Enabled = false;
  // The lowest int is written as a subtraction because 2147483648 doesn't fit an int before the
  // minus sign is applied.
  value.Count = -2147483647 - 1;
  value.Big = 9007199254740993;  // not representable as a double
  value.Ratio = 0.1f;
  value.Precise = 1.0 / 3.0;
  value.Title = "Zoë \"quoted\" / slash";
  value.Ease = eEase::OutQuad;
  value.Offset = {-0.5f, 1e-7f};
  value.Position = {1.0f, 2.5f, -3.25f};
  value.Cell = {-3, 2147483647};
  value.Tint = Color(0.2f, 0.4f, 0.6f, 0.3f);  // not a whole byte per channel: written as an object
  value.Fade = {.Time = 0.0f, .Alpha = 1.0f, .Color = *HexColor::Parse("#FF8000C0")};
  value.Range = {-1.0f, 1.0f};
  // An empty list must replace the default {1, 2}; a reader that took empty for absent would bring
  // the default back.
  value.Numbers = {};
  value.Items = {{"first", 3}, {"second", 5}};
  value.Eases = {eEase::Linear, eEase::OutQuad, eEase::Linear};
  // White is written as a hexadecimal string, the half-transparent blue as an object, since 0.5 is
  // no whole byte. One list has to take both forms.
  value.ColorSchemes = {Color::white(), Color(0.0f, 0.0f, 1.0f, 0.5f)};
  value.Limit = 12.5f;
  value.Owned = Sample::Owner{"me"};
  // The slash and the tilde are special in JSON pointers. They must be escaped in messages only
  // and stay as they are in stored keys.
  value.Weights = {{"a/b", 0.75f}, {"~tilde", 2.0f}};
  value.ByEase = {{eEase::OutSine, {0.0f, 2.0f}}, {eEase::Linear, {3.0f, 4.0f}}};

  const std::string text = WriteAsset(value).dump(2);
  // A warning during this parse would mean that the writer produced a field the reader doesn't
  // know.
  LogCapture log;
  EXPECT_EQ(ParseAsset<Everything>(text, k_File), value) << text;
  EXPECT_TRUE(log.Messages().empty());
  // Written values stay readable for a designer.
  const Json written = WriteAsset(value);
  EXPECT_EQ(written["Ease"], "OutQuad");
  EXPECT_EQ(written["Fade"]["Color"], "#FF8000C0");
  EXPECT_EQ(written["ColorSchemes"][0], "#FFFFFF");
  // A float must be written with its own shortest digits. Widened to double first, 0.1f would come
  // out as 0.10000000149011612.
  EXPECT_EQ(written["Ratio"].dump(), "0.1");
  EXPECT_EQ(written.begin().key(), "BaseFlag");  // declaration order
}

TEST(RecordSchemaTest, AbsentFieldsKeepTheirDefaults) {
  LogCapture log;
  EXPECT_EQ(ParseAsset<Everything>("{}", k_File), Everything{});

  // Partial objects are laid over the defaults member by member, for nested records as well as for
  // vectors and colours.
  const auto value = ParseAsset<Everything>(
      R"({"Fade": {"Alpha": 0.5}, "Offset": {"y": 9}, "Tint": {"g": 0.5}, "Limit": null})", k_File);
  EXPECT_EQ(value.Fade.Time, 2.0f);  // the enclosing record's default for its member
  EXPECT_EQ(value.Fade.Alpha, 0.5f);
  // x keeps the 1 from the default {1, 2}; only y was given.
  EXPECT_EQ(value.Offset, Vector2(1.0f, 9.0f));
  // The default is white, so giving g alone leaves the other three channels at 1.
  EXPECT_EQ(value.Tint, Color(1.0f, 0.5f, 1.0f, 1.0f));
  EXPECT_FALSE(value.Limit.has_value());
  EXPECT_EQ(value.Count, 3);
  EXPECT_EQ(value.ColorSchemes, Everything{}.ColorSchemes);
  EXPECT_TRUE(log.Messages().empty());
}

TEST(RecordSchemaTest, AcceptsTheOtherSpellingsOfValues) {
  const auto value = ParseAsset<Everything>(
      R"({"Count": 4.0, "Ease": 11, "Offset": [3, 4], "Position": {"x": 1, "y": 2, "z": 3},
          "Cell": [5, 6.0], "Tint": "#ff0000", "Big": -9223372036854775808, "Ratio": 2})",
      k_File);
  EXPECT_EQ(value.Count, 4);
  EXPECT_EQ(value.Ease, eEase::OutQuad);
  EXPECT_EQ(value.Offset, Vector2(3.0f, 4.0f));
  EXPECT_EQ(value.Position, Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(value.Cell, Vector2Int(5, 6));
  EXPECT_EQ(value.Tint, Color(1.0f, 0.0f, 0.0f, 1.0f));
  // The lowest 64-bit value has to arrive unchanged, so it can't pass through a double on the way.
  EXPECT_EQ(value.Big, INT64_MIN);
  EXPECT_EQ(value.Ratio, 2.0f);
}

// Such slips are warnings, not errors: the load goes on and returns a value.
TEST(RecordSchemaTest, UnknownAndDuplicateFieldsAreReportedByFileAndPointer) {
  LogCapture log;
  const auto value = ParseAsset<Everything>(
      R"({"Extra": 1, "Fade": {"Alhpa": 0.1, "Time": 1},
          "Items": [{"Name": "a"}, {"Name": "b", "weight": 3}],
          "Offset": {"x": 5, "w": 1}, "Count": 5, "Count": 7, "ByEase": {"Linear": {"a/b": 0}}})",
      k_File);
  // ElementsAre fixes number and order. The duplicate comes first, the unknown fields follow in
  // document order. A suggestion appears only for a near name: Alhpa is close to Alpha, while
  // Extra and w resemble no field.
  EXPECT_THAT(
      log.Texts(LogLevel::Warning),
      ::testing::ElementsAre(
          "config/GameConfig.json:/Count: duplicate field, the last one is used",
          "config/GameConfig.json:/Extra: unknown field, ignored",
          "config/GameConfig.json:/Fade/Alhpa: unknown field, ignored (did you mean \"Alpha\"?)",
          "config/GameConfig.json:/Items/1/weight: unknown field, ignored (did you mean "
          "\"Weight\"?)",
          "config/GameConfig.json:/Offset/w: unknown field, ignored",
          "config/GameConfig.json:/ByEase/Linear/a~1b: unknown field, ignored"));
  // Unknown fields change nothing; known ones next to them are still read.
  EXPECT_EQ(value.Fade.Alpha, 0.8f);
  EXPECT_EQ(value.Fade.Time, 1.0f);
  // Field names are case-sensitive: "weight": 3 is not taken for Weight, which keeps its default
  // of 1.
  EXPECT_EQ(value.Items[1].Weight, 1);
  EXPECT_EQ(value.Offset.x, 5.0f);
  EXPECT_EQ(value.Count, 7);
}

// A document and the whole message it must produce, compared as exact text.
struct ErrorCase {
  const char* json;
  const char* message;
};

// Three forms of location occur. A wrong value has a JSON pointer, as in /Items/1/Name; a syntax
// error has line and column, such as 1:24 for the brace after the trailing comma; a fault of the
// root record has the file name alone. 1e39 is a valid JSON number but exceeds the largest float,
// about 3.4e38, so it is out of range.
const ErrorCase k_ErrorCases[] = {
    {R"({"Fade": {"Alpha": "high"}})",
     "config/GameConfig.json:/Fade/Alpha: expected a number, found a string"},
    {R"({"Fade": {"Alpha": 1.5}})",
     "config/GameConfig.json:/Fade/Alpha: must be between 0 and 1, found 1.5"},
    {R"({"Fade": {"Time": -0.25}})",
     "config/GameConfig.json:/Fade/Time: must be at least 0, found -0.25"},
    {R"({"Fade": {"Time": 1e39}})", "config/GameConfig.json:/Fade/Time: out of range, found 1e+39"},
    {R"({"Fade": []})", "config/GameConfig.json:/Fade: expected an object, found an array"},
    {R"({"Enabled": 1})",
     "config/GameConfig.json:/Enabled: expected true or false, found a number"},
    {R"({"Count": 2.5})", "config/GameConfig.json:/Count: expected an integer, found 2.5"},
    {R"({"Count": "3"})", "config/GameConfig.json:/Count: expected an integer, found a string"},
    {R"({"Count": 3000000000})",
     "config/GameConfig.json:/Count: must be between -2147483648 and 2147483647, found 3000000000"},
    {R"({"Big": 9223372036854775808})",
     "config/GameConfig.json:/Big: must be between -9223372036854775808 and 9223372036854775807, "
     "found 9223372036854775808"},
    {R"({"Title": null})", "config/GameConfig.json:/Title: expected a string, found null"},
    {R"({"Ease": "OutSin"})",
     "config/GameConfig.json:/Ease: unknown name \"OutSin\", did you mean \"OutSine\"?"},
    {R"({"Ease": "Bounce"})",
     "config/GameConfig.json:/Ease: unknown name \"Bounce\", expected one of: Linear, OutSine, "
     "OutQuad"},
    {R"({"Ease": 7})",
     "config/GameConfig.json:/Ease: no member has the value 7, expected one of: Linear, OutSine, "
     "OutQuad"},
    {R"({"Ease": true})",
     "config/GameConfig.json:/Ease: expected a name (one of: Linear, OutSine, OutQuad), found a "
     "boolean"},
    {R"({"Eases": ["Linear", "linear"]})",
     "config/GameConfig.json:/Eases/1: unknown name \"linear\", did you mean \"Linear\"?"},
    {R"({"ColorSchemes": []})", "config/GameConfig.json:/ColorSchemes: must not be empty"},
    {R"({"Items": [{"Name": "a"}, {"Name": 5}]})",
     "config/GameConfig.json:/Items/1/Name: expected a string, found a number"},
    {R"({"Items": [{"Weight": 3}]})",
     "config/GameConfig.json:/Items/0/Name: required field is missing"},
    {R"({"Items": [{"Name": "a", "Weight": 4}]})",
     "config/GameConfig.json:/Items/0/Weight: must be odd"},
    {R"({"Items": {"Name": "a"}})",
     "config/GameConfig.json:/Items: expected an array, found an object"},
    {R"({"Owned": {}})", "config/GameConfig.json:/Owned/Id: required field is missing"},
    {R"({"Limit": -1})", "config/GameConfig.json:/Limit: must be at least 0, found -1"},
    {R"({"Range": {"Min": 5, "Max": 1}})",
     "config/GameConfig.json:/Range: Min must not be greater than Max"},
    {R"({"ByEase": {"OutSine": {"Min": 2, "Max": 1}}})",
     "config/GameConfig.json:/ByEase/OutSine: Min must not be greater than Max"},
    {R"({"ByEase": {"Fast": {}}})",
     "config/GameConfig.json:/ByEase/Fast: unknown name \"Fast\", expected one of: Linear, "
     "OutSine, OutQuad"},
    {R"({"Weights": {"a/b": "x"}})",
     "config/GameConfig.json:/Weights/a~1b: expected a number, found a string"},
    {R"({"Tint": "#12345"})",
     "config/GameConfig.json:/Tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found "
     "\"#12345\""},
    {R"({"Tint": {"r": 2}})", "config/GameConfig.json:/Tint/r: must be between 0 and 1, found 2"},
    {R"({"Tint": 255})",
     "config/GameConfig.json:/Tint: expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or {\"r\", "
     "\"g\", \"b\", \"a\"}), found a number"},
    {R"({"Position": [1, 2]})", "config/GameConfig.json:/Position: expected 3 numbers, found 2"},
    {R"({"Offset": [1, "x"]})",
     "config/GameConfig.json:/Offset/1: expected a number, found a string"},
    {R"({"Offset": "1,2"})",
     "config/GameConfig.json:/Offset: expected {\"x\", \"y\"} or [x, y], found a string"},
    {R"({"Cell": {"x": 0.5}})", "config/GameConfig.json:/Cell/x: expected an integer, found 0.5"},
    {R"({"Cell": [1, 2, 3]})", "config/GameConfig.json:/Cell: expected 2 numbers, found 3"},
    {R"({"BaseFlag": "yes"})",
     "config/GameConfig.json:/BaseFlag: expected true or false, found a string"},
    {R"({"Level": 0})", "config/GameConfig.json: Level starts at 1"},
    {R"([1, 2])", "config/GameConfig.json: expected an object, found an array"},
    {"{\"Fade\": {\"Alpha\": 0.5,}}",
     "config/GameConfig.json:1:24: syntax error while parsing object key - unexpected '}'; "
     "expected string literal"},
    {"{\n  \"Count\": 3\n  \"Title\": \"x\"\n}",
     "config/GameConfig.json:3:9: syntax error while parsing object - unexpected string literal; "
     "expected '}'"},
    {"",
     "config/GameConfig.json:1:1: syntax error while parsing value - unexpected end of input; "
     "expected '[', '{', or a literal"},
};

// Each document is parsed as Everything. Only an AssetError is caught, so an exception of another
// type fails the test.
TEST(RecordSchemaTest, WrongValuesStopTheLoadWithFileAndPointer) {
  for (const ErrorCase& c : k_ErrorCases) {
    SCOPED_TRACE(c.json);
    try {
      ParseAsset<Everything>(c.json, k_File);
      ADD_FAILURE() << "loaded without an error";
    } catch (const AssetError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
      // The file is also kept apart from the message, so a caller needn't cut it out of the text.
      EXPECT_EQ(error.File(), k_File);
    }
  }
}

// The pointer names the Id inside the absent record, not the record itself. The error's parts are
// checked one by one: what() is the file, Where() and Problem() joined by colons.
TEST(RecordSchemaTest, AbsentRecordStillReportsItsRequiredFields) {
  try {
    ParseAsset<Sample::Holder>("{}", "holder.json");
    ADD_FAILURE() << "loaded without an error";
  } catch (const AssetError& error) {
    EXPECT_STREQ(error.what(), "holder.json:/Owned/Id: required field is missing");
    EXPECT_EQ(error.Where(), "/Owned/Id");
    EXPECT_EQ(error.Problem(), "required field is missing");
  }
}

// Designers' typing slips: a document with a few characters changed or cut short either loads
// or fails with an AssetError, never with anything else (the sanitizers watch for the rest).
TEST(RecordSchemaTest, MangledDocumentsLoadOrFailWithAnAssetError) {
  // Fills the list, the map and both optionals, so the edits below also reach nested records, enum
  // keys and optional values.
  Everything value;
  value.Items = {{"first", 3}};
  value.ByEase = {{eEase::OutSine, {0.0f, 2.0f}}};
  value.Limit = 1.0f;
  value.Owned = Sample::Owner{"me"};
  // Written without indentation, so few edits are spent on harmless white space.
  const std::string original = WriteAsset(value).dump();
  // Mostly characters with a meaning in JSON: brackets, quotes, number parts, the backslash and
  // letters of true, false and null. Edits then tend to give nearly valid documents.
  const std::string alphabet = "{}[]\":,.-+eE0123456789tfnul \\xA#";
  // A fixed seed, with plain remainders instead of a library distribution: the standard fixes this
  // generator's output but not that of the distributions, so a failing round can be repeated.
  std::mt19937 random(99);
  LogCapture log;  // keeps the unknown-field warnings out of the test output
  int loaded = 0;
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = original;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      // The remainder needs a text that isn't empty, which the refill at the end of each edit
      // keeps true.
      const std::size_t at = random() % text.size();
      switch (random() % 4) {
        case 0:
          // Takes out one to four characters; erase stops at the end of the text if fewer are
          // left.
          text.erase(at, 1 + random() % 4);
          break;
        case 1:
          text.insert(at, 1, alphabet[random() % alphabet.size()]);
          break;
        case 2:
          // Cuts the document off at this point. Position 0 leaves nothing.
          text.resize(at);
          break;
        default:
          text[at] = alphabet[random() % alphabet.size()];
          break;
      }
      // Without this, the next edit would divide by zero when taking its position.
      if (text.empty()) text.push_back('{');
    }
    // Every round must end in one of the two counters; any other exception leaves the test and
    // fails it.
    try {
      ParseAsset<Everything>(text, k_File);
      ++loaded;
    } catch (const AssetError& error) {
      ++refused;
      // rfind with start 0 can match only at the beginning, so this checks that the message starts
      // with the file name and a colon, even for a badly damaged document.
      EXPECT_EQ(std::string(error.what()).rfind(std::string(k_File) + ":", 0), 0u) << error.what();
    }
  }
  // Both outcomes must have been exercised for the test to mean anything.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

// The root of an asset may be an array. Each element is still read as a full Item, with its
// default Weight and its required Name.
TEST(RecordSchemaTest, ListsOfRecordsAreAssetsToo) {
  const auto items =
      ParseAsset<std::vector<Sample::Item>>(R"([{"Name": "a"}, {"Name": "b", "Weight": 7}])", "x");
  ASSERT_EQ(items.size(), 2u);
  // The extra parentheses keep the preprocessor from splitting the braces at the comma into two
  // macro arguments.
  EXPECT_EQ(items[1], (Sample::Item{"b", 7}));
  EXPECT_THROW(ParseAsset<std::vector<Sample::Item>>(R"([{"Weight": 7}])", "x"), AssetError);
}

}  // namespace
}  // namespace Engine
