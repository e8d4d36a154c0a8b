#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for what puts texts on the HUD (a conversation, a hint zone, a stage's message): shows the
// key's text some seconds after the stage starts. kind is "subtitle" (hidden again after `duration`
// seconds; 0 keeps it), "hint" or "message" (a timed message of `duration` seconds with `suffix`).
class ShowHudTextAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ShowHudTextAfter>& c);
  void Start() override;

  float seconds = 1.0f;
  std::string kind = "subtitle";
  std::string key;
  float duration = 0.0f;
  std::string suffix;

 private:
  void Show();
  static constexpr char kShow[] = "Show";
  void HideSubtitle();
  static constexpr char kHideSubtitle[] = "HideSubtitle";
};

}  // namespace vg::app
