#pragma once

namespace vg {

// A long-running engine operation a coroutine can wait on (scene loads). The owner advances it.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool isDone() const { return m_isDone; }
  float progress() const { return m_progress; }
  bool allowSceneActivation() const { return m_allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) { m_allowSceneActivation = allow; }
  int priority() const { return m_priority; }
  void SetPriority(int priority) { m_priority = priority; }

 protected:
  void SetProgress(float progress) { m_progress = progress; }
  void SetDone() {
    m_progress = 1.0f;
    m_isDone = true;
  }

 private:
  bool m_isDone = false;
  float m_progress = 0.0f;
  bool m_allowSceneActivation = true;
  int m_priority = 0;
};

}  // namespace vg
