#include "TracePrinter.h"

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/RunTrace.h"
#include "platform/core/Time.h"

namespace vg::app {

TracePrinter::TracePrinter(std::FILE* out) : m_out(out) {
  m_sceneToken = Engine::current().sceneLoaded.Add([this](const Scene& scene) { OnSceneLoaded(scene); });
  m_logToken = Application::logMessageReceived().Add(
      [this](LogLevel level, std::string_view message) { OnLog(level, message); });
  m_noteToken =
      RunTrace::noted().Add([this](std::string_view kind, std::string_view text) { Line(kind, text); });
}

TracePrinter::~TracePrinter() {
  if (Engine* engine = Engine::currentOrNull()) engine->sceneLoaded.RemoveToken(m_sceneToken);
  Application::logMessageReceived().RemoveToken(m_logToken);
  RunTrace::noted().RemoveToken(m_noteToken);
}

void TracePrinter::Line(std::string_view kind, std::string_view text) {
  fmt::print(m_out, "[{:8.3f}] {:<8} {}\n", Time::realtimeAsDouble(), kind, text);
}

void TracePrinter::OnSceneLoaded(const Scene& scene) {
  Line("scene", fmt::format("{} {}", scene.buildIndex, scene.name));
}

void TracePrinter::OnLog(LogLevel level, std::string_view message) {
  switch (level) {
    case LogLevel::Verbose:
      return;
    case LogLevel::Info:
      Line("log", message);
      return;
    case LogLevel::Warning:
      Line("warning", message);
      return;
    case LogLevel::Error:
      Line("error", message);
      return;
  }
}

}  // namespace vg::app
