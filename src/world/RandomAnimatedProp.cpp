#include "world/RandomAnimatedProp.h"

#include "camera/StageCameraAnchor.h"
#include "enemies/EnemyAI.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/Renderer.h"

namespace vg {

void RandomAnimatedProp::Reflect(ClassBuilder<RandomAnimatedProp>& c) {
  c.Field("bodyRenderer", &RandomAnimatedProp::bodyRenderer);
  c.Method("Show", &RandomAnimatedProp::Show);
}

void RandomAnimatedProp::Show() {
  const Ref<EnemyAI> enemy = GetComponent<EnemyAI>();
  if (enemy && enemy->animator) enemy->animator->SetEnabled(true);
  if (bodyRenderer) bodyRenderer->SetEnabled(true);
  const Ref<StageCameraAnchor>& anchor = StageCameraAnchor::instance;
  if (anchor && anchor->hideOnShowObject) anchor->hideOnShowObject->SetActive(false);
}

}  // namespace vg
