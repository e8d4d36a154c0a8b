#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/core/Event.h"
#include "platform/core/SystemLanguage.h"

namespace vg {

// The running application: its version, language, play state and quitting. Settings go back to their
// defaults with every new Engine.
class Application {
 public:
  // The build's version (the project's version in CMakeLists.txt).
  static std::string_view version();

  // Delivers OnApplicationQuit and ends the run.
  static void Quit();

  // From the locale (LC_ALL, LC_MESSAGES, then LANG) when the engine starts; English when unknown.
  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);
  // What the environment's locale says, as the engine reads it at start.
  static SystemLanguage LanguageOfEnvironment();

  // False in an edit-mode test: code that acts only in play, or only outside it, checks this.
  static bool isPlaying();
  static void SetIsPlaying(bool playing);

  // Where preferences and save files live (the engine's data directory).
  static const std::filesystem::path& persistentDataPath();

  // -1 runs as fast as possible; the headless player keeps the value and nothing else.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Every log line (level, message) as it is written, on the thread that writes it.
  static Event<LogLevel, std::string_view>& logMessageReceived();

  // Back to the defaults; every new Engine does this.
  static void ResetState();
};

namespace detail {
// Debug's hook into logMessageReceived.
void RaiseLogMessage(LogLevel level, std::string_view message);
}  // namespace detail

}  // namespace vg
