#pragma once

#include "platform/core/Object.h"

namespace vg {

class AssetKinds;

// A video asset; headless it has only its length and frame rate.
class VideoClip final : public Object {
 public:
  explicit VideoClip(double length = 0.0, double frameRate = 30.0)
      : m_length(length), m_frameRate(frameRate) {}
  double length() const { return m_length; }
  double frameRate() const { return m_frameRate; }
  long frameCount() const { return static_cast<long>(m_length * m_frameRate); }

 protected:
  Object* CloneAsset() const override { return new VideoClip(m_length, m_frameRate); }

 private:
  double m_length = 0.0;
  double m_frameRate = 30.0;
};

// The asset table's "VideoClip" entries: {"length": seconds, "frameRate": frames per second (30)}.
void RegisterVideoClipAssetKind(AssetKinds& kinds);

}  // namespace vg
