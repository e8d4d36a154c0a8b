#include "platform/render/PropertyValues.h"

#include "platform/render/ComputeBuffer.h"
#include "platform/render/Texture.h"

namespace vg {

void PropertyValues::SetFloats(std::string_view name, std::span<const float> values) {
  Slot<std::vector<float>>& slot = SlotOf(m_floatArrays, name);
  slot.value.assign(values.begin(), values.end());
  slot.set = true;
}

std::span<const float> PropertyValues::GetFloats(std::string_view name) const {
  const auto it = m_floatArrays.find(name);
  if (it == m_floatArrays.end() || !it->second.set) return {};
  return it->second.value;
}

bool PropertyValues::empty() const {
  return !AnySet(m_floats) && !AnySet(m_ints) && !AnySet(m_vectors) && !AnySet(m_matrices) &&
         !AnySet(m_floatArrays) && !AnySet(m_buffers) && !AnySet(m_textures);
}

void PropertyValues::Clear() {
  Unset(m_floats);
  Unset(m_ints);
  Unset(m_vectors);
  Unset(m_matrices);
  Unset(m_floatArrays);
  Unset(m_buffers);
  Unset(m_textures);
}

}  // namespace vg
