#pragma once

#include <exception>
#include <string_view>

namespace vg {

class Object;

// One log line per failure: "ClassName.Method: message".
void LogScriptException(const Object* target, std::string_view method, const char* message);
void LogScriptException(std::string_view className, std::string_view method, const char* message);

// Runs game code at an engine boundary: a ScriptError (or any standard exception) is logged and the
// engine goes on with the next call.
template <class F>
bool Guarded(const Object* target, std::string_view method, F&& body) noexcept {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    LogScriptException(target, method, e.what());
  } catch (...) {
    LogScriptException(target, method, "unknown exception");
  }
  return false;
}

}  // namespace vg
