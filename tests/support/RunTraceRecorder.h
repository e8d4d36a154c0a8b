#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RunTrace.h"

namespace vg::test {

// Collects the run trace's notes as "kind: text" while it lives.
class RunTraceRecorder {
 public:
  RunTraceRecorder()
      : m_token(RunTrace::noted().Add([this](std::string_view kind, std::string_view text) {
          m_notes.push_back(std::string(kind) + ": " + std::string(text));
        })) {}
  ~RunTraceRecorder() { RunTrace::noted().RemoveToken(m_token); }
  RunTraceRecorder(const RunTraceRecorder&) = delete;
  RunTraceRecorder& operator=(const RunTraceRecorder&) = delete;

  const std::vector<std::string>& notes() const { return m_notes; }

 private:
  std::vector<std::string> m_notes;
  int m_token;
};

}  // namespace vg::test
