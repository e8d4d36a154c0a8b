#include "platform/render/RenderRecorder.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace vg {
namespace {

std::vector<RenderRecord>& Records() {
  static std::vector<RenderRecord> records;
  return records;
}

}  // namespace

const std::vector<RenderRecord>& RenderRecorder::records() { return Records(); }

std::size_t RenderRecorder::Count(RenderCommand command) {
  const auto& records = Records();
  return static_cast<std::size_t>(std::count_if(
      records.begin(), records.end(), [command](const RenderRecord& r) { return r.command == command; }));
}

RenderRecord& RenderRecorder::Add(RenderCommand command) {
  RenderRecord& record = Records().emplace_back();
  record.command = command;
  record.frame = Time::frameCount();
  return record;
}

// clear() keeps the capacity, so a running scene records without allocating.
void RenderRecorder::BeginFrame() { Records().clear(); }

void RenderRecorder::ResetState() {
  Records().clear();
  Records().shrink_to_fit();
}

}  // namespace vg
