// The JSON document type of assets, and parsing asset text with errors that name file, line and
// column. Objects keep their members in file order, so warnings and errors come in the order a
// designer reads the file, and written assets keep the order their records declare.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

// Deeper than any asset needs. A deeper document is refused while it is parsed, so nothing that
// walks a document recursively (dumping, copying, comparing) can run out of stack on one.
inline constexpr std::size_t k_MaxJsonDepth = 64;

// Parses text; a syntax error throws AssetError "<file>:<line>:<column>: <what is wrong>", nesting
// deeper than k_MaxJsonDepth throws AssetError "<file>:<pointer>: ...". A key that appears twice
// in one object is reported as a warning (the last one is used).
Json ParseJson(std::string_view text, std::string_view file);

// One reference token of a JSON pointer: "~" and "/" escaped as "~0" and "~1".
std::string JsonPointerToken(std::string_view key);

// "null", "a boolean", "a number", "a string", "an array" or "an object", for messages.
std::string DescribeJsonKind(const Json& json);

}  // namespace Engine
