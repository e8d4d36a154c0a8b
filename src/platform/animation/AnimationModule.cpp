#include "platform/animation/AnimationModule.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace vg {
namespace {

AnimationModule* g_current = nullptr;

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace

AnimationModule::AnimationModule() {
  m_animators.reserve(64);
  m_animations.reserve(16);
  m_animatorStep.reserve(64);
  m_animationStep.reserve(16);
  g_current = this;
}

AnimationModule::~AnimationModule() {
  if (g_current == this) g_current = nullptr;
}

AnimationModule* AnimationModule::Current() { return g_current; }

void AnimationModule::Add(Animator& animator) { AddOnce(m_animators, animator); }
void AnimationModule::Remove(Animator& animator) { std::erase(m_animators, &animator); }
void AnimationModule::Add(Animation& animation) { AddOnce(m_animations, animation); }
void AnimationModule::Remove(Animation& animation) { std::erase(m_animations, &animation); }

void AnimationModule::AdvanceAnimation(Engine&) {
  const float dt = Time::deltaTime();
  m_animatorStep.assign(m_animators.begin(), m_animators.end());
  for (const Ref<Animator>& entry : m_animatorStep) {
    Animator* animator = entry.get();
    if (animator != nullptr && animator->isActiveAndEnabled()) animator->Advance(dt * animator->speed());
  }
  m_animationStep.assign(m_animations.begin(), m_animations.end());
  for (const Ref<Animation>& entry : m_animationStep) {
    Animation* animation = entry.get();
    if (animation != nullptr && animation->isActiveAndEnabled()) animation->Advance(dt);
  }
}

}  // namespace vg
