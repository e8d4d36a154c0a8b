#include "platform/core/Application.h"

#include <cstdlib>

#include "platform/core/Engine.h"

#ifndef VG_VERSION
#define VG_VERSION "0.0.0"
#endif

namespace vg {
namespace {

struct ApplicationState {
  SystemLanguage systemLanguage = SystemLanguage::English;
  bool isPlaying = true;
  int targetFrameRate = -1;
};

ApplicationState& State() {
  static ApplicationState state;
  return state;
}

const char* NonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::string_view Application::version() { return VG_VERSION; }

void Application::Quit() { Engine::current().Quit(); }

SystemLanguage Application::systemLanguage() { return State().systemLanguage; }
void Application::SetSystemLanguage(SystemLanguage language) { State().systemLanguage = language; }

SystemLanguage Application::LanguageOfEnvironment() {
  // The POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = NonEmptyVariable(name)) return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::English;
}

bool Application::isPlaying() { return State().isPlaying; }
void Application::SetIsPlaying(bool playing) { State().isPlaying = playing; }

const std::filesystem::path& Application::persistentDataPath() { return Engine::current().dataDirectory(); }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

Event<LogLevel, std::string_view>& Application::logMessageReceived() {
  static Event<LogLevel, std::string_view> event{"Application.logMessageReceived"};
  return event;
}

void Application::ResetState() {
  State() = ApplicationState{};
  State().systemLanguage = LanguageOfEnvironment();
}

namespace detail {

void RaiseLogMessage(LogLevel level, std::string_view message) {
  // A handler that fails is logged, and that line must not call the handler again.
  thread_local bool raising = false;
  Event<LogLevel, std::string_view>& event = Application::logMessageReceived();
  if (raising || event.empty()) return;
  raising = true;
  event.Raise(level, message);
  raising = false;
}

}  // namespace detail

}  // namespace vg
