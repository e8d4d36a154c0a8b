#include "platform/animation/Animation.h"

#include "platform/animation/AnimationModule.h"

namespace vg {

void Animation::Reflect(ClassBuilder<Animation>& c) {
  c.Field("clipName", &Animation::m_clipName);
  c.Field("clipLength", &Animation::m_clipLength);
  c.Field("loop", &Animation::m_loop);
  c.Field("playAutomatically", &Animation::m_playAutomatically);
}

void Animation::SetClip(std::string name, float length) {
  m_clipName = std::move(name);
  m_clipLength = length > 0.0f ? length : 0.0f;
}

bool Animation::Play() {
  if (m_clipName.empty()) return false;
  m_playing = true;
  m_time = 0.0;
  ++m_playCount;
  return true;
}

void Animation::Stop() {
  m_playing = false;
  m_time = 0.0;
}

void Animation::Advance(float deltaTime) {
  if (!m_playing || !(deltaTime > 0.0f)) return;
  m_time += deltaTime;
  if (!m_loop && m_time >= m_clipLength) m_playing = false;
}

void Animation::EngineEnable() {
  if (AnimationModule* module = AnimationModule::Current()) module->Add(*this);
  if (m_playAutomatically && m_playCount == 0) Play();
}

void Animation::EngineDisable() {
  if (AnimationModule* module = AnimationModule::Current()) module->Remove(*this);
}

}  // namespace vg
