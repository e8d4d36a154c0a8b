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
  // The notes of one kind, in order.
  std::vector<std::string> NotesOf(std::string_view kind) const {
    std::vector<std::string> of;
    for (const std::string& note : m_notes) {
      if (note.size() > kind.size() && note.starts_with(kind) && note.compare(kind.size(), 2, ": ") == 0)
        of.push_back(note);
    }
    return of;
  }

 private:
  std::vector<std::string> m_notes;
  int m_token;
};

}  // namespace vg::test
