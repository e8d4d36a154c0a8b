#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/input/ScriptedInput.h"
#include "support/MathPrinters.h"

namespace vg::test {

// The fixture every test builds on: an Engine with a fresh data directory, a fixed seed, frames of
// 0.02 s, scene builders in code, a scripted input device and a capture of the log. It registers no
// classes of its own; the game's tests add theirs through RegisterClasses (support/GameTest.h).
class EngineTest : public ::testing::Test {
 public:
  static constexpr float kDt = 0.02f;
  static constexpr int kSeed = 12345;

 protected:
  void SetUp() override;
  void TearDown() override;
  // Registers component classes before the engine starts; the platform's tests need none.
  virtual void RegisterClasses() {}
  // Runs after each engine start (SetUp and Restart), for what a fixture pins on the new engine.
  virtual void EngineStarted() {}

  Engine& engine() { return *m_engine; }
  LogCapture& log() { return *m_log; }
  const std::filesystem::path& dataDirectory() const { return m_dataDirectory; }

  // The scripted input device: what it presses shows from the next frame on.
  input::ScriptedInput& input();

  void Frame(float dt = kDt) { m_engine->Frame(dt); }
  void Frames(int count, float dt = kDt) { m_engine->RunFrames(count, dt); }

  // Registers the builder under the build index and loads it now.
  void LoadScene(int buildIndex, std::function<void()> builder);
  // Quits and starts a new engine on the same data directory (statics reset, preferences and saves kept).
  void Restart();

  // A new object with one component.
  template <class T>
  Ref<T> Spawn(const std::string& name = "Object", const Ref<Transform>& parent = {}) {
    Ref<GameObject> object = GameObject::Create(name);
    if (parent) object->transform().SetParent(parent, false);
    return object->AddComponent<T>();
  }

  // Log errors seen so far, as one text (for assertion messages).
  std::string Errors() const;

 private:
  std::filesystem::path m_dataDirectory;
  std::unique_ptr<LogCapture> m_log;
  std::unique_ptr<Engine> m_engine;
};

}  // namespace vg::test
