#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class Object;

enum class LogLevel { Verbose, Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
  int contextInstanceId = 0;  // 0 when the line has no context object
};

// The engine's log. Lines go to standard error (Verbose lines only when enabled) and to every active
// LogCapture, which tests use to assert what was logged.
class Debug {
 public:
  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  // Lines nobody needs to see: unknown names in by-name calls and similar.
  static void LogVerbose(std::string_view message, const Object* context = nullptr);
  static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

  static void SetPrintToStderr(bool print);
  static void SetPrintVerbose(bool print);
};

// Collects every log line written while it lives; nests (each capture sees every line).
class LogCapture {
 public:
  explicit LogCapture(bool silence = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return m_entries; }
  std::vector<std::string> Messages(LogLevel level) const;
  // Lines at the level that contain the fragment.
  int Count(LogLevel level, std::string_view fragment = {}) const;
  bool Contains(std::string_view fragment) const;
  void Clear() { m_entries.clear(); }

 private:
  friend class Debug;
  std::vector<LogEntry> m_entries;
  bool m_silence;
};

}  // namespace vg
