#include "platform/store/HeadlessStore.h"

#include <algorithm>
#include <utility>

#include "platform/core/StaticState.h"

namespace vg::store {
namespace {

struct StoreState {
  StoreSettings settings;
  std::vector<std::string> calls;
  std::vector<std::string> unlocked;
  bool running = false;
  uint32_t applicationId = 0;
  int starts = 0;
};

StoreState& State() { return StaticState<StoreState>("HeadlessStore"); }

}  // namespace

void HeadlessStore::Configure(StoreSettings settings) { State().settings = std::move(settings); }
const StoreSettings& HeadlessStore::settings() { return State().settings; }
const std::vector<std::string>& HeadlessStore::calls() { return State().calls; }
void HeadlessStore::ClearCalls() { State().calls.clear(); }
const std::vector<std::string>& HeadlessStore::unlocked() { return State().unlocked; }
bool HeadlessStore::running() { return State().running; }
uint32_t HeadlessStore::runningApplicationId() { return State().running ? State().applicationId : 0; }
int HeadlessStore::startCount() { return State().starts; }

void HeadlessStore::Record(std::string call) { State().calls.push_back(std::move(call)); }

void HeadlessStore::Start(uint32_t applicationId) {
  StoreState& state = State();
  state.running = true;
  state.applicationId = applicationId;
  ++state.starts;
}

void HeadlessStore::Stop() { State().running = false; }

bool HeadlessStore::Unlock(std::string_view achievement) {
  if (IsUnlocked(achievement)) return false;
  State().unlocked.emplace_back(achievement);
  return true;
}

bool HeadlessStore::IsUnlocked(std::string_view achievement) {
  const std::vector<std::string>& unlocked = State().unlocked;
  return std::find(unlocked.begin(), unlocked.end(), achievement) != unlocked.end();
}

}  // namespace vg::store
