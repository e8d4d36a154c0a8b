#include "platform/core/RunTrace.h"

namespace vg {

Event<std::string_view, std::string_view>& RunTrace::noted() {
  static Event<std::string_view, std::string_view> event{"RunTrace.noted"};
  return event;
}

void RunTrace::Note(std::string_view kind, std::string_view text) {
  Event<std::string_view, std::string_view>& event = noted();
  if (event.count() > 0) event.Raise(kind, text);
}

}  // namespace vg
