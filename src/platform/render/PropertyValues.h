#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Matrix4x4.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector4.h"

namespace vg {

class ComputeBuffer;
class Texture;

// Named values bound for a kernel or a draw: numbers, vectors, matrices, float arrays, buffers and
// textures. Names keep their slots through Clear, so a block cleared and refilled every frame does not
// allocate.
class PropertyValues {
 public:
  void SetFloat(std::string_view name, float value) { Put(m_floats, name, value); }
  void SetInt(std::string_view name, int value) { Put(m_ints, name, value); }
  void SetVector(std::string_view name, const Vector4& value) { Put(m_vectors, name, value); }
  void SetMatrix(std::string_view name, const Matrix4x4& value) { Put(m_matrices, name, value); }
  void SetFloats(std::string_view name, std::span<const float> values);
  void SetBuffer(std::string_view name, const Ref<ComputeBuffer>& buffer) { Put(m_buffers, name, buffer); }
  void SetTexture(std::string_view name, const Ref<Texture>& texture) { Put(m_textures, name, texture); }

  // A missing name reads as 0, zero, an empty array or none.
  float GetFloat(std::string_view name) const { return Get(m_floats, name); }
  int GetInt(std::string_view name) const { return Get(m_ints, name); }
  Vector4 GetVector(std::string_view name) const { return Get(m_vectors, name); }
  Matrix4x4 GetMatrix(std::string_view name) const { return Get(m_matrices, name); }
  std::span<const float> GetFloats(std::string_view name) const;
  Ref<ComputeBuffer> GetBuffer(std::string_view name) const { return Get(m_buffers, name); }
  Ref<Texture> GetTexture(std::string_view name) const { return Get(m_textures, name); }

  bool empty() const;
  void Clear();

 private:
  template <class V>
  struct Slot {
    V value{};
    bool set = false;
  };
  template <class V>
  using Table = std::map<std::string, Slot<V>, std::less<>>;

  template <class V>
  static Slot<V>& SlotOf(Table<V>& table, std::string_view name) {
    auto it = table.find(name);
    if (it == table.end()) it = table.emplace(std::string(name), Slot<V>{}).first;
    return it->second;
  }
  template <class V>
  static void Put(Table<V>& table, std::string_view name, const V& value) {
    Slot<V>& slot = SlotOf(table, name);
    slot.value = value;
    slot.set = true;
  }
  template <class V>
  static V Get(const Table<V>& table, std::string_view name) {
    const auto it = table.find(name);
    return it != table.end() && it->second.set ? it->second.value : V{};
  }
  template <class V>
  static bool AnySet(const Table<V>& table) {
    for (const auto& entry : table) {
      if (entry.second.set) return true;
    }
    return false;
  }
  template <class V>
  static void Unset(Table<V>& table) {
    for (auto& entry : table) {
      entry.second.set = false;
      if constexpr (std::is_same_v<V, std::vector<float>>) {
        entry.second.value.clear();
      } else {
        entry.second.value = V{};
      }
    }
  }

  Table<float> m_floats;
  Table<int> m_ints;
  Table<Vector4> m_vectors;
  Table<Matrix4x4> m_matrices;
  Table<std::vector<float>> m_floatArrays;
  Table<Ref<ComputeBuffer>> m_buffers;
  Table<Ref<Texture>> m_textures;
};

}  // namespace vg
