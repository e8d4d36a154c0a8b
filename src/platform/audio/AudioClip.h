#pragma once

#include <string>

#include "platform/core/Object.h"

namespace vg {

class AssetKinds;

// A sound asset: its name and length in seconds.
class AudioClip final : public Object {
 public:
  explicit AudioClip(float length = 0.0f) : m_length(length) {}
  // A run-time clip (it goes with the scene it is made in).
  static Ref<AudioClip> Create(std::string name, float length);
  float length() const { return m_length; }

 protected:
  Object* CloneAsset() const override { return new AudioClip(m_length); }

 private:
  float m_length = 0.0f;
};

// The asset table's "AudioClip" entries: {"path", "kind": "AudioClip", "name" (default: the path's last
// part), "length" (seconds, at least 0)}.
void RegisterAudioAssetKinds(AssetKinds& kinds);

}  // namespace vg
