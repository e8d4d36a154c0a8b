#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RunTrace.h"
#include "platform/core/Time.h"

namespace vg::test {

// Collects the run trace's notes as "kind: text" while it lives, with the game time each came at.
class RunTraceRecorder {
 public:
  RunTraceRecorder()
      : m_token(RunTrace::noted().Add([this](std::string_view kind, std::string_view text) {
          m_notes.push_back(std::string(kind) + ": " + std::string(text));
          m_times.push_back(Time::timeSinceLevelLoad());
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
  // The notes starting with `prefix`, in order.
  std::vector<std::string> NotesStarting(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& note : m_notes) {
      if (note.starts_with(prefix)) found.push_back(note);
    }
    return found;
  }
  // When the first note starting with `prefix` came (time since the level loaded), at `from` or later.
  std::optional<float> When(std::string_view prefix, float from = 0.0f) const {
    for (std::size_t i = 0; i < m_notes.size(); ++i) {
      if (m_times[i] >= from && m_notes[i].starts_with(prefix)) return m_times[i];
    }
    return std::nullopt;
  }

 private:
  std::vector<std::string> m_notes;
  std::vector<float> m_times;  // same index
  int m_token;
};

}  // namespace vg::test
