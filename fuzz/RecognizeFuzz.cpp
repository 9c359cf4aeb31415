// Stroke lines as `glyph-gauntlet recognize` reads them. Beyond not crashing, the command must
// read the input to its end and answer every line with one JSON object, in order.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/RecognizeCommand.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream in(input);
  std::ostringstream out, err;
  if (GlyphGauntlet::RunRecognize({GG_SOURCE_DIR "/assets", std::nullopt}, in, out, err) != 0) {
    std::abort();
  }
  std::size_t lines = 0;
  for (char c : input) lines += c == '\n' ? 1 : 0;
  if (!input.empty() && input.back() != '\n') ++lines;
  std::istringstream answers(out.str());
  std::size_t answered = 0;
  for (std::string line; std::getline(answers, line); ++answered) {
    const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
    if (!answer.is_object()) std::abort();
  }
  if (answered != lines) std::abort();
  return 0;
}
