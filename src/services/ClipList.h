#pragma once

#include <vector>

#include "platform/core/Checked.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace vg {

class AudioClip;

// A slot of a sound set or a group of clips: one clip is a list of one, an empty slot a list of none.
using ClipList = std::vector<Ref<AudioClip>>;

// The slot's first clip, or none when it is empty (playing none is harmless).
inline Ref<AudioClip> FirstClip(const ClipList& slot) {
  return slot.empty() ? Ref<AudioClip>{} : slot.front();
}

// Clip `index` of a slot the caller indexes; past the clips the scene filled it is a ScriptError.
inline const Ref<AudioClip>& ClipAt(const ClipList& slot, int index) { return At(slot, index); }

// A clip of the slot drawn by the engine's generator, or none when the slot is empty.
inline Ref<AudioClip> RandomClip(const ClipList& slot) {
  if (slot.empty()) return {};
  return slot[static_cast<std::size_t>(Random::Range(0, static_cast<int>(slot.size())))];
}

}  // namespace vg
