#pragma once

#include <filesystem>
#include <optional>

namespace vg::app {

// What `vellumgate play` was asked to do.
struct PlayOptions {
  std::filesystem::path contentDirectory;
  std::optional<int> scene;   // else the build list's start scene
  bool continueGame = false;  // from the saved checkpoint, entered from the title
  std::optional<double> seconds;
  std::optional<long long> frames;
  double dt = 0.02;
  std::filesystem::path inputScript;  // else the content's demo script
  int seed = 0;
  std::filesystem::path dataDirectory;  // else the user's data directory
  std::filesystem::path traceFile;      // else standard output
  bool quiet = false;
  // `vellumgate bake-rails FILE [--check]` instead of playing.
  std::filesystem::path bakeRailsFile;
  bool bakeRailsCheck = false;

  // Frames the run lasts.
  long long FrameCount() const;
};

// Reads the command line. Returns an exit code when the program should stop now (0 after --help,
// 2 after a one-line message for a bad option), nothing when it should play.
std::optional<int> ParsePlayOptions(int argc, char** argv, PlayOptions& options);

}  // namespace vg::app
