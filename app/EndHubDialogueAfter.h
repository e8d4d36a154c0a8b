#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for the dialogue flow that answers a hub subtitle: `seconds` after the scene starts it
// closes the subtitle and hands the director and the hub character their control back.
class EndHubDialogueAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<EndHubDialogueAfter>& c);
  void Start() override;

  float seconds = 1.0f;

 private:
  void End();
  static constexpr char kEnd[] = "End";
};

}  // namespace vg::app
