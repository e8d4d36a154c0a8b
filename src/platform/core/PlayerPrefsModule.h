#pragma once

#include "platform/core/EngineModule.h"

namespace vg {

// Reads the preferences when the engine starts and writes them at the end of each frame in which a
// value changed, at quit, and when the engine goes away without a quit.
class PlayerPrefsModule : public EngineModule {
 public:
  explicit PlayerPrefsModule(Engine& engine);
  ~PlayerPrefsModule() override;
  PlayerPrefsModule(const PlayerPrefsModule&) = delete;
  PlayerPrefsModule& operator=(const PlayerPrefsModule&) = delete;

  void EndOfFrame(Engine&) override;
  void Quit(Engine&) override;
};

}  // namespace vg
