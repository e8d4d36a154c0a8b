#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace vg {

// The engine's bit values.
enum class ComputeBufferType { Default = 0, Raw = 1, Append = 2, Counter = 4, IndirectArguments = 256 };

// count x stride bytes of data for kernels and indirect draws. Every range is checked: a range outside
// the buffer (or the caller's array) writes nothing, logs a warning and returns false. Append and counter
// buffers carry a counter that kernels advance.
class ComputeBuffer final : public Object {
 public:
  // A count or stride below 1, a stride that is not a multiple of 4 or a size above 2 GiB gives an
  // empty buffer (count 0) and an error.
  ComputeBuffer(int count, int stride, ComputeBufferType type = ComputeBufferType::Default);

  int count() const { return m_count; }
  int stride() const { return m_stride; }
  ComputeBufferType type() const { return m_type; }
  std::size_t byteSize() const { return m_data.size(); }
  // False once released (or when made with a bad size).
  bool IsValid() const { return !m_released && m_count > 0; }
  void Release();

  // The whole array from element 0 of the buffer, in the array's element size.
  template <class T>
  bool SetData(std::span<const T> data) {
    return SetData(data, 0, 0, static_cast<int>(data.size()));
  }
  template <class T>
  bool SetData(const std::vector<T>& data) {
    return SetData(std::span<const T>(data));
  }
  // count elements from data[dataStart] to buffer element bufferStart, both in sizeof(T) units.
  template <class T>
  bool SetData(std::span<const T> data, int dataStart, int bufferStart, int count) {
    static_assert(std::is_trivially_copyable_v<T>);
    return CopyIn(std::as_bytes(data), sizeof(T), dataStart, bufferStart, count);
  }
  template <class T>
  bool GetData(std::span<T> data) const {
    return GetData(data, 0, 0, static_cast<int>(data.size()));
  }
  template <class T>
  bool GetData(std::span<T> data, int dataStart, int bufferStart, int count) const {
    static_assert(std::is_trivially_copyable_v<T>);
    return CopyOut(std::as_writable_bytes(data), sizeof(T), dataStart, bufferStart, count);
  }

  // Append and counter buffers only.
  bool SetCounterValue(uint32_t value);
  uint32_t counterValue() const { return m_counter; }
  // Kernels append one element of stride bytes at the counter; false (nothing written) when full.
  bool AppendBytes(std::span<const std::byte> element);
  template <class T>
  bool Append(const T& element) {
    static_assert(std::is_trivially_copyable_v<T>);
    return AppendBytes(std::as_bytes(std::span<const T, 1>(&element, 1)));
  }

  // Writes src's counter as a 32-bit value at byte offset dstOffset of dst. src must be an append or
  // counter buffer; the offset must be a multiple of 4 with the word inside dst.
  static bool CopyCount(const Ref<ComputeBuffer>& src, const Ref<ComputeBuffer>& dst, int dstOffset);

  std::span<const std::byte> bytes() const { return m_data; }
  std::span<std::byte> bytes() { return m_data; }

 private:
  bool HasCounter() const;
  bool Usable(const char* operation) const;
  bool CheckRange(const char* operation, std::size_t callerBytes, std::size_t elementSize, int callerStart,
                  int bufferStart, int count) const;
  bool CopyIn(std::span<const std::byte> data, std::size_t elementSize, int dataStart, int bufferStart,
              int count);
  bool CopyOut(std::span<std::byte> data, std::size_t elementSize, int dataStart, int bufferStart,
               int count) const;

  int m_count = 0;
  int m_stride = 0;
  ComputeBufferType m_type = ComputeBufferType::Default;
  std::vector<std::byte> m_data;
  uint32_t m_counter = 0;
  bool m_released = false;
};

}  // namespace vg
