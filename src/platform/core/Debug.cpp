#include "platform/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/Object.h"

namespace vg {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  bool printToStderr = true;
  bool printVerbose = false;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Verbose:
      return "[verbose] ";
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}

}  // namespace

void Debug::Log(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) {
  Write(LogLevel::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
  Write(LogLevel::Error, message, context);
}
void Debug::LogVerbose(std::string_view message, const Object* context) {
  Write(LogLevel::Verbose, message, context);
}

void Debug::Write(LogLevel level, std::string_view message, const Object* context) {
  {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    bool silenced = false;
    for (LogCapture* capture : state.captures) {
      capture->m_entries.push_back(
          LogEntry{level, std::string(message), context != nullptr ? context->GetInstanceID() : 0});
      silenced = silenced || capture->m_silence;
    }
    const bool print = !silenced && state.printToStderr && (level != LogLevel::Verbose || state.printVerbose);
    if (print)
      std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  }
  // Outside the lock: a handler may log.
  detail::RaiseLogMessage(level, message);
}

void Debug::SetPrintToStderr(bool print) {
  std::lock_guard lock(State().mutex);
  State().printToStderr = print;
}

void Debug::SetPrintVerbose(bool print) {
  std::lock_guard lock(State().mutex);
  State().printVerbose = print;
}

LogCapture::LogCapture(bool silence) : m_silence(silence) {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& captures = State().captures;
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
  std::vector<std::string> out;
  for (const LogEntry& e : m_entries) {
    if (e.level == level) out.push_back(e.message);
  }
  return out;
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
  return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(fragment) != std::string::npos;
  }));
}

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(m_entries.begin(), m_entries.end(),
                     [&](const LogEntry& e) { return e.message.find(fragment) != std::string::npos; });
}

}  // namespace vg
