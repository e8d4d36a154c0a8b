// vellumgate: the headless engine player.
#include <cstdio>
#include <exception>

#include "PlayOptions.h"
#include "PlayerRun.h"

int main(int argc, char** argv) {
  vg::app::PlayOptions options;
  options.contentDirectory = VG_CONTENT_DIR;
  if (const std::optional<int> exitCode = vg::app::ParsePlayOptions(argc, argv, options)) return *exitCode;
  try {
    return vg::app::PlayContent(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vellumgate: %s\n", e.what());
    return 1;
  }
}
