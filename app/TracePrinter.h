#pragma once

#include <cstdio>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/core/Scene.h"

namespace vg::app {

// Prints what a player would notice, one line each with the seconds since the run started: scene
// loads, log lines and every RunTrace note.
//
//   [   3.020] scene    17 Loading
//   [   3.040] log      Loading...
//   [   3.060] loading  scene 3
class TracePrinter {
 public:
  // Subscribes to the running engine's scene loads, the log and the run trace until destroyed.
  explicit TracePrinter(std::FILE* out);
  ~TracePrinter();
  TracePrinter(const TracePrinter&) = delete;
  TracePrinter& operator=(const TracePrinter&) = delete;

  void Line(std::string_view kind, std::string_view text);

 private:
  void OnSceneLoaded(const Scene& scene);
  void OnLog(LogLevel level, std::string_view message);

  std::FILE* m_out;
  int m_sceneToken = 0;
  int m_logToken = 0;
  int m_noteToken = 0;
};

}  // namespace vg::app
