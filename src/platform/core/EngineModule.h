#pragma once

namespace vg {

class Engine;

// A platform subsystem the frame loop drives (physics, input, animation, rendering, preferences...).
// Each hook runs at its place in the frame; the default does nothing.
class EngineModule {
 public:
  virtual ~EngineModule() = default;

  virtual void SampleInput(Engine&) {}
  // One fixed step: simulate, then deliver trigger and collision callbacks.
  virtual void FixedStep(Engine&) {}
  virtual void AdvanceAnimation(Engine&) {}
  virtual void Cull(Engine&) {}
  virtual void Render(Engine&) {}
  // Injected GUI input events of this frame; the engine runs one OnGUI pass per event, then the
  // repaint pass.
  virtual int GuiEventCount(Engine&) { return 0; }
  virtual void BeginGuiPass(Engine&, int eventIndex) { (void)eventIndex; }  // -1: repaint
  virtual void EndGuiPasses(Engine&) {}
  virtual void EndOfFrame(Engine&) {}
  virtual void SceneUnloading(Engine&) {}
  virtual void SceneLoaded(Engine&) {}
  virtual void Quit(Engine&) {}
};

}  // namespace vg
