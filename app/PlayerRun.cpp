#include "PlayerRun.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "EnterLevel.h"
#include "InputReplay.h"
#include "RegisterAppComponents.h"
#include "RegisterGame.h"
#include "TracePrinter.h"
#include "platform/core/AssetTable.h"
#include "platform/core/BuildList.h"
#include "platform/core/Core.h"
#include "platform/core/LayerNamesFile.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputAxesFile.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputScript.h"
#include "platform/saves/SaveGame.h"
#include "services/GameScenes.h"
#include "services/SaveManager.h"

namespace vg::app {
namespace {

int Fail(std::string_view message) {
  fmt::print(stderr, "vellumgate: {}\n", message);
  return 2;
}

// A line on standard error about once a second of wall time while a run plays.
class ProgressLine {
 public:
  ProgressLine(long long frames, bool quiet) : m_frames(frames), m_quiet(quiet) {}
  void Tick(long long frame) {
    if (m_quiet) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < m_next) return;
    m_next = now + std::chrono::seconds(1);
    fmt::print(stderr, "vellumgate: frame {} of {} ({:.1f} s played)\n", frame, m_frames,
               Time::realtimeAsDouble());
  }

 private:
  long long m_frames;
  bool m_quiet;
  std::chrono::steady_clock::time_point m_next = std::chrono::steady_clock::now() + std::chrono::seconds(1);
};

// The trace goes to a file when asked, else to standard output.
struct TraceOutput {
  std::FILE* file = stdout;
  ~TraceOutput() {
    if (file != stdout) std::fclose(file);
  }
};

// A run that continues needs a checkpoint to continue from; the game's own continue entry is not
// offered without one.
bool SavedCheckpointReadable(std::string& error) {
  const std::string id = SaveManager::SlotId(0);
  const std::filesystem::path file = saves::SaveGame::FileOf(id);
  // Anything at the file's place (a folder too) is not "missing": the load below says what is wrong.
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
    error = fmt::format("no checkpoint is saved yet ({} does not exist)", file.string());
    return false;
  }
  std::string why;
  if (!saves::SaveGame::Load<SaveData>(id, &why)) {
    error = fmt::format("the saved checkpoint {} cannot be read: {}", file.string(), why);
    return false;
  }
  return true;
}

}  // namespace

int PlayContent(const PlayOptions& options) {
  RegisterGame(Registry::Instance());
  RegisterAppComponents(Registry::Instance());

  std::string error;
  const std::optional<input::InputScript> script = input::InputScript::ReadFile(options.inputScript, error);
  if (!script) return Fail(error);
  const std::filesystem::path buildFile = options.contentDirectory / "build.json";
  const std::optional<BuildList> buildList = BuildList::ReadFile(buildFile, error);
  if (!buildList) return Fail(error);
  const int startScene = options.scene.value_or(buildList->startScene());
  // A gameplay scene is entered as the menus enter it: from the title, through the loading scene.
  const bool throughTitle = (options.scene && IsGameplayScene(startScene)) || options.continueGame;
  if (!options.continueGame && buildList->Find(startScene) == nullptr) {
    return Fail(
        fmt::format("--scene {}: {} has no scene with that build index", startScene, buildFile.string()));
  }
  const std::string asked =
      options.continueGame ? std::string("--continue") : fmt::format("--scene {}", startScene);
  if (throughTitle && buildList->Find(GameScenes::kTitle) == nullptr) {
    return Fail(fmt::format("{}: {} has no title scene (build index {}) to enter the level from", asked,
                            buildFile.string(), GameScenes::kTitle));
  }
  if (throughTitle && buildList->Find(GameScenes::kLoading) == nullptr) {
    return Fail(fmt::format("{}: {} has no loading scene (build index {}) to enter the level through", asked,
                            buildFile.string(), GameScenes::kLoading));
  }
  TraceOutput trace;
  if (!options.traceFile.empty()) {
    trace.file = std::fopen(options.traceFile.c_str(), "w");
    if (trace.file == nullptr) {
      trace.file = stdout;
      return Fail(fmt::format("{}: cannot be written", options.traceFile.string()));
    }
  }

  EngineOptions engineOptions;
  engineOptions.seed = options.seed;
  engineOptions.dataDirectory = options.dataDirectory;
  Engine engine(engineOptions);
  // The trace carries the log; it is not printed a second time.
  Debug::SetPrintToStderr(false);
  if (options.continueGame && !SavedCheckpointReadable(error)) return Fail("--continue: " + error);
  if (!AssetTable::LoadFile(options.contentDirectory / "assets.json", error)) return Fail(error);
  if (!LayerNamesFile::Load(options.contentDirectory / "layers.json", error)) return Fail(error);
  if (!input::InputAxesFile::Load(options.contentDirectory / "axes.json", error)) return Fail(error);
  if (!SceneManager::UseBuildList(*buildList, error)) return Fail(error);
  auto* input = engine.FindModule<input::InputModule>();
  if (input == nullptr) return Fail("the engine runs without its input module");
  if (!ScheduleInputScript(*script, options.inputScript.filename().string(), input->scripted(), error))
    return Fail(error);

  TracePrinter printer(trace.file);
  // Logged while the engine started, before the trace listened.
  if (!PlayerPrefs::damageReport().empty()) printer.Line("error", PlayerPrefs::damageReport());
  const long long frames = options.FrameCount();
  ProgressLine progress(frames, options.quiet);
  if (throughTitle) {
    const bool entered = engine.LoadSceneNow(GameScenes::kTitle) &&
                         (options.continueGame ? ContinueGame() : EnterLevel(startScene));
    if (!entered) {
      return Fail(
          fmt::format("{}: the title scene (build index {}) has no PersistentSession to enter the level with",
                      asked, GameScenes::kTitle));
    }
  } else {
    engine.LoadSceneNow(startScene);
  }
  const auto dt = static_cast<float>(options.dt);
  long long played = 0;
  while (played < frames && !engine.quitRequested()) {
    engine.Frame(dt);
    ++played;
    progress.Tick(played);
  }
  engine.Quit();
  printer.Line("end", fmt::format("{} frames played", played));
  return 0;
}

}  // namespace vg::app
