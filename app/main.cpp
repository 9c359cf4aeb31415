// glyph-gauntlet: the game's command line.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/RecognizeCommand.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"

namespace {

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(argv0) : self;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Glyph Gauntlet: a knock-out tournament of mini-games played by drawing shapes."};
  app.require_subcommand(1);
  std::string assetsDir;
  app.add_option("--assets", assetsDir, "folder of the game's assets (default: found next to the "
                                        "executable or in the source tree)");

  CLI::App* recognize = app.add_subcommand(
      "recognize", "judge strokes (JSON Lines from FILE or - for standard input) as the game does");
  std::string input = "-";
  recognize->add_option("input", input, "JSON Lines file, or - for standard input")->required();
  std::optional<int> level;
  recognize->add_option("--level", level,
                        "judge lines without \"types\" against what the game asks at this level");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }

  std::filesystem::path root;
  try {
    root = Engine::Assets::FindRoot(
        {std::filesystem::path(assetsDir), ExecutablePath(argv[0]), GG_SOURCE_DIR});
  } catch (const Engine::AssetError& e) {
    std::cerr << "glyph-gauntlet: " << e.what() << "\n";
    return 2;
  }

  if (*recognize) {
    GlyphGauntlet::RecognizeOptions options{root, level};
    if (input == "-") return GlyphGauntlet::RunRecognize(options, std::cin, std::cout, std::cerr);
    std::ifstream file(input);
    if (!file) {
      std::cerr << "glyph-gauntlet: cannot read " << input << "\n";
      return 2;
    }
    return GlyphGauntlet::RunRecognize(options, file, std::cout, std::cerr);
  }
  return 0;
}
