#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"

namespace vg {

// The legacy animation component: one default clip, known by its name and length. Play starts it from
// the beginning; it runs in scaled time while the component is active and enabled, and ends at its
// length unless it loops.
class Animation : public Behaviour {
 public:
  static void Reflect(ClassBuilder<Animation>& c);

  const std::string& clipName() const { return m_clipName; }
  void SetClip(std::string name, float length);
  float clipLength() const { return m_clipLength; }
  bool loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  bool playAutomatically() const { return m_playAutomatically; }
  void SetPlayAutomatically(bool play) { m_playAutomatically = play; }

  // False, and nothing plays, without a default clip.
  bool Play();
  void Stop();
  bool isPlaying() const { return m_playing; }
  bool IsPlaying(std::string_view clipName) const { return m_playing && clipName == m_clipName; }
  float time() const { return static_cast<float>(m_time); }
  int playCount() const { return m_playCount; }

  // The animation step of a frame.
  void Advance(float deltaTime);

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  std::string m_clipName;
  float m_clipLength = 0.0f;
  bool m_loop = false;
  bool m_playAutomatically = true;
  bool m_playing = false;
  double m_time = 0.0;
  int m_playCount = 0;
};

}  // namespace vg
