#include "PlayOptions.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

namespace vg::app {

long long PlayOptions::FrameCount() const {
  if (frames) return *frames;
  const double length = seconds.value_or(67.8);
  return static_cast<long long>(std::ceil(length / dt - 1e-6));
}

namespace {

// A scene played on its own has its own script when the content brings one.
std::filesystem::path DefaultInputScript(const PlayOptions& options) {
  const std::filesystem::path folder = options.contentDirectory / "input";
  if (options.scene) {
    std::filesystem::path own = folder / fmt::format("scene{}.input", *options.scene);
    std::error_code ec;
    if (std::filesystem::is_regular_file(own, ec)) return own;
  }
  return folder / "demo.input";
}

}  // namespace

std::optional<int> ParsePlayOptions(int argc, char** argv, PlayOptions& options) {
  CLI::App app{"Vellumgate: plays the bundled content headless and prints a trace", "vellumgate"};
  app.require_subcommand(1);
  CLI::App* play = app.add_subcommand("play", "Play the bundled content from its start scene");
  std::string content = options.contentDirectory.string();
  std::string input;
  std::string data;
  std::string trace;
  CLI::Option* scene =
      play->add_option("--scene", options.scene, "Start in this build index instead of the start scene")
          ->check(CLI::Range(0, 25));
  play->add_flag("--continue", options.continueGame,
                 "Continue from the saved checkpoint, as the title's continue entry does")
      ->excludes(scene);
  CLI::Option* seconds = play->add_option("--seconds", options.seconds, "Seconds to play (default 67.8)")
                             ->check(CLI::Range(0.0, 1.0e6));
  play->add_option("--frames", options.frames, "Frames to play instead of seconds")
      ->check(CLI::Range(0LL, 100000000LL))
      ->excludes(seconds);
  play->add_option("--dt", options.dt, "Seconds per frame (default 0.02)")->check(CLI::Range(0.0001, 10.0));
  play->add_option("--input", input,
                   "Input script to replay (default: the content's input/scene<N>.input for --scene N when "
                   "there is one, else input/demo.input)");
  play->add_option("--seed", options.seed, "Seed of the engine's random numbers (default 0)");
  play->add_option("--data-dir", data,
                   "Folder for preferences and save files (default: the user's data folder)");
  play->add_option("--trace", trace, "Write the trace to this file instead of standard output");
  play->add_option("--content", content, "Content folder with build.json (default: the bundled content)");
  play->add_flag("--quiet", options.quiet, "No progress line on standard error");
  CLI::App* bake = app.add_subcommand(
      "bake-rails",
      "Rebuild the stored tables of the camera rails in a scene file outside play mode and write them back");
  std::string bakeFile;
  bake->add_option("FILE", bakeFile, "The scene file")->required();
  bake->add_flag(
      "--check", options.bakeRailsCheck,
      "Write nothing; exit with 1 when a rail's stored values or its points' differ from a rebuild");
  bake->add_option("--content", content, "Content folder with assets.json (default: the bundled content)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // The top level's help shows play's options too: they are the program's options.
    const CLI::App* asked = play->parsed() ? play : (bake->parsed() ? bake : nullptr);
    std::fputs((asked != nullptr ? asked->help() : app.help("", CLI::AppFormatMode::All)).c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "vellumgate: %s (see vellumgate %s --help)\n", e.what(),
                 bake->parsed() ? "bake-rails" : "play");
    return 2;
  }
  options.contentDirectory = content;
  options.inputScript = input.empty() ? DefaultInputScript(options) : std::filesystem::path(input);
  options.dataDirectory = data;
  options.traceFile = trace;
  options.bakeRailsFile = bakeFile;
  return std::nullopt;
}

}  // namespace vg::app
