#pragma once

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "support/EngineTest.h"

namespace vg::test {

// A shared list of what happened, in order, for tests of the engine's call order.
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// A component that writes each entry point it receives into the trace as "<object>.<Entry>".
class TraceProbe : public MonoBehaviour {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnGUI() override { Note("OnGUI"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& what) { Trace().push_back(name() + "." + what); }
};

// The engine fixture with an empty trace.
class TracedEngineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Trace().clear();
  }
};

}  // namespace vg::test
