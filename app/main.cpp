// vellumgate: the headless engine player.
#include <cstdio>
#include <exception>

#include "PlayOptions.h"
#include "PlayerRun.h"
#include "RailBake.h"

int main(int argc, char** argv) {
  vg::app::PlayOptions options;
  options.contentDirectory = VG_CONTENT_DIR;
  if (const std::optional<int> exitCode = vg::app::ParsePlayOptions(argc, argv, options)) return *exitCode;
  try {
    if (!options.bakeRailsFile.empty()) {
      return vg::app::BakeRails({options.bakeRailsFile, options.contentDirectory, options.bakeRailsCheck});
    }
    return vg::app::PlayContent(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vellumgate: %s\n", e.what());
    return 1;
  }
}
