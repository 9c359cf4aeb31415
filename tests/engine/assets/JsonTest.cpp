// Parsing asset text: nesting is bounded before anything walks the document, and syntax errors
// name the place without quoting the broken text back.
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetError.h"

namespace Engine {
namespace {

// Levels alternate between an object and an array, so a depth of 3 gives {"k":[{"k":1}]}.
std::string Nested(std::size_t depth, std::string_view inner = "") {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += i % 2 ? "[" : "{\"k\":";
  text += inner.empty() ? "1" : inner;
  // Closes in reverse order. The test comes before the decrement, so the unsigned index stops at 0
  // without wrapping.
  for (std::size_t i = depth; i-- > 0;) text += i % 2 ? "]" : "}";
  return text;
}

TEST(JsonTest, NestingDeeperThanTheLimitIsRefusedWithItsPlace) {
  EXPECT_NO_THROW(ParseJson(Nested(k_MaxJsonDepth), "ok.json"));
  // The first depth checks the exact boundary; the second is deep enough to strain the stack of a
  // parser that recursed per level.
  for (const std::size_t depth : {k_MaxJsonDepth + 1, std::size_t{300000}}) {
    try {
      ParseJson(Nested(depth), "deep.json");
      ADD_FAILURE() << "accepted depth " << depth;
    } catch (const AssetError& e) {
      EXPECT_EQ(e.File(), "deep.json");
      EXPECT_EQ(e.Where().rfind("/k/0/k/0", 0), 0u) << e.Where();
      EXPECT_NE(e.Problem().find("nested deeper"), std::string::npos) << e.Problem();
    }
  }
}

TEST(JsonTest, SyntaxErrorsNameLineAndColumnButDoNotQuoteTheText) {
  const std::string secret(100000, 's');
  try {
    // The string is left unclosed on the second line, and a message that quoted it would far
    // exceed the 300 characters allowed below.
    ParseJson("{\n  \"a\": \"" + secret, "broken.json");
    ADD_FAILURE() << "accepted";
  } catch (const AssetError& e) {
    EXPECT_EQ(e.Where().rfind("2:", 0), 0u) << e.Where();
    EXPECT_LT(std::string(e.what()).size(), 300u) << e.what();
  }
}

}  // namespace
}  // namespace Engine
