#include "levels/InteractionPromptController.h"

#include "platform/core/Core.h"

namespace vg {

void InteractionPromptController::Reflect(ClassBuilder<InteractionPromptController>& c) {
  c.Field("ready", &InteractionPromptController::ready);
  c.Field("rewardObject", &InteractionPromptController::rewardObject);
}

void InteractionPromptController::ShowPrompt(int /*kind*/) {}

}  // namespace vg
