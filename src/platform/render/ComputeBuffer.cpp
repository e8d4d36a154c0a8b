#include "platform/render/ComputeBuffer.h"

#include <cstring>

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace vg {
namespace {

constexpr std::size_t kMaxBytes = std::size_t{1} << 31;

}  // namespace

ComputeBuffer::ComputeBuffer(int count, int stride, ComputeBufferType type) : m_type(type) {
  const bool sizeOk = count > 0 && stride > 0 && stride % 4 == 0 &&
                      static_cast<std::size_t>(count) * static_cast<std::size_t>(stride) <= kMaxBytes;
  if (!sizeOk) {
    Debug::LogError(fmt::format(
        "ComputeBuffer: count {} and stride {} (a multiple of 4) give no valid buffer", count, stride));
    return;
  }
  m_count = count;
  m_stride = stride;
  m_data.assign(static_cast<std::size_t>(count) * static_cast<std::size_t>(stride), std::byte{0});
}

void ComputeBuffer::Release() {
  m_released = true;
  m_data.clear();
  m_data.shrink_to_fit();
  m_counter = 0;
}

bool ComputeBuffer::HasCounter() const {
  return m_type == ComputeBufferType::Append || m_type == ComputeBufferType::Counter;
}

bool ComputeBuffer::Usable(const char* operation) const {
  if (IsValid()) return true;
  Debug::LogWarning(fmt::format("ComputeBuffer '{}'.{}: the buffer is released or empty", name(), operation),
                    this);
  return false;
}

bool ComputeBuffer::CheckRange(const char* operation, std::size_t callerBytes, std::size_t elementSize,
                               int callerStart, int bufferStart, int count) const {
  if (!Usable(operation)) return false;
  const bool signsOk = callerStart >= 0 && bufferStart >= 0 && count >= 0 && elementSize > 0;
  const auto end = [&](int start) {
    return (static_cast<std::size_t>(start) + static_cast<std::size_t>(count)) * elementSize;
  };
  if (signsOk && end(callerStart) <= callerBytes && end(bufferStart) <= m_data.size()) return true;
  Debug::LogWarning(
      fmt::format("ComputeBuffer '{}'.{}: {} elements of {} bytes from {} to {} are outside the "
                  "array ({} bytes) or the buffer ({} bytes)",
                  name(), operation, count, elementSize, callerStart, bufferStart, callerBytes,
                  m_data.size()),
      this);
  return false;
}

bool ComputeBuffer::CopyIn(std::span<const std::byte> data, std::size_t elementSize, int dataStart,
                           int bufferStart, int count) {
  if (!CheckRange("SetData", data.size(), elementSize, dataStart, bufferStart, count)) return false;
  const std::size_t bytes = static_cast<std::size_t>(count) * elementSize;
  if (bytes > 0) {
    std::memcpy(m_data.data() + static_cast<std::size_t>(bufferStart) * elementSize,
                data.data() + static_cast<std::size_t>(dataStart) * elementSize, bytes);
  }
  return true;
}

bool ComputeBuffer::CopyOut(std::span<std::byte> data, std::size_t elementSize, int dataStart,
                            int bufferStart, int count) const {
  if (!CheckRange("GetData", data.size(), elementSize, dataStart, bufferStart, count)) return false;
  const std::size_t bytes = static_cast<std::size_t>(count) * elementSize;
  if (bytes > 0) {
    std::memcpy(data.data() + static_cast<std::size_t>(dataStart) * elementSize,
                m_data.data() + static_cast<std::size_t>(bufferStart) * elementSize, bytes);
  }
  return true;
}

bool ComputeBuffer::SetCounterValue(uint32_t value) {
  if (!Usable("SetCounterValue")) return false;
  if (!HasCounter()) {
    Debug::LogWarning(
        fmt::format("ComputeBuffer '{}'.SetCounterValue: not an append or counter buffer", name()), this);
    return false;
  }
  m_counter = value;
  return true;
}

bool ComputeBuffer::AppendBytes(std::span<const std::byte> element) {
  if (!Usable("Append")) return false;
  if (!HasCounter() || element.size() != static_cast<std::size_t>(m_stride)) {
    Debug::LogWarning(fmt::format("ComputeBuffer '{}'.Append: needs an append buffer and {} bytes, got {}",
                                  name(), m_stride, element.size()),
                      this);
    return false;
  }
  if (m_counter >= static_cast<uint32_t>(m_count)) return false;
  std::memcpy(m_data.data() + static_cast<std::size_t>(m_counter) * static_cast<std::size_t>(m_stride),
              element.data(), element.size());
  ++m_counter;
  return true;
}

bool ComputeBuffer::CopyCount(const Ref<ComputeBuffer>& src, const Ref<ComputeBuffer>& dst, int dstOffset) {
  ComputeBuffer* from = src.get();
  ComputeBuffer* to = dst.get();
  if (from == nullptr || to == nullptr) {
    Debug::LogWarning("ComputeBuffer.CopyCount: no source or destination buffer");
    return false;
  }
  if (!from->Usable("CopyCount") || !to->Usable("CopyCount")) return false;
  if (!from->HasCounter()) {
    Debug::LogWarning(fmt::format("ComputeBuffer.CopyCount: '{}' has no counter", from->name()), from);
    return false;
  }
  if (dstOffset < 0 || dstOffset % 4 != 0 ||
      static_cast<std::size_t>(dstOffset) + sizeof(uint32_t) > to->m_data.size()) {
    Debug::LogWarning(
        fmt::format("ComputeBuffer.CopyCount: offset {} is not a 4-byte word inside '{}' ({} bytes)",
                    dstOffset, to->name(), to->m_data.size()),
        to);
    return false;
  }
  const uint32_t count = from->m_counter;
  std::memcpy(to->m_data.data() + dstOffset, &count, sizeof count);
  return true;
}

}  // namespace vg
