// vellumgate: the headless engine player.
#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "RegisterGame.h"
#include "platform/core/Core.h"

namespace {

struct PlayOptions {
  int frames = 600;
  float dt = 1.0f / 50.0f;
  int seed = 0;
  std::string dataDirectory;
};

int Play(const PlayOptions& options) {
  vg::RegisterGame(vg::Registry::Instance());
  vg::EngineOptions engineOptions;
  engineOptions.seed = options.seed;
  if (!options.dataDirectory.empty()) engineOptions.dataDirectory = options.dataDirectory;
  vg::Engine engine(engineOptions);
  // The start scene: nothing is bundled with it yet.
  engine.RegisterSceneBuilder(
      0, [] {}, "Title");
  engine.sceneLoaded.Add([](const vg::Scene& scene) {
    std::printf("%s\n", fmt::format("[{:8.3f}] scene {} '{}' loaded", vg::Time::realtimeSinceStartup(),
                                    scene.buildIndex, scene.name)
                            .c_str());
  });
  engine.LoadSceneNow(0);
  engine.RunFrames(options.frames, options.dt);
  engine.Quit();
  std::printf("%s\n", fmt::format("[{:8.3f}] played {} frames", vg::Time::realtimeSinceStartup(),
                                  vg::Time::frameCount())
                          .c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Vellumgate: plays the bundled content headless and prints a trace"};
  app.require_subcommand(1);
  PlayOptions options;
  CLI::App* play = app.add_subcommand("play", "Play from the start scene");
  play->add_option("--frames", options.frames, "Number of frames to play")->check(CLI::Range(0, 100000000));
  play->add_option("--dt", options.dt, "Seconds per frame")->check(CLI::Range(0.0001f, 10.0f));
  play->add_option("--seed", options.seed, "Seed of the engine's random numbers");
  play->add_option("--data", options.dataDirectory, "Data directory for preferences and saves");
  CLI11_PARSE(app, argc, argv);
  try {
    return Play(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vellumgate: %s\n", e.what());
    return 1;
  }
}
