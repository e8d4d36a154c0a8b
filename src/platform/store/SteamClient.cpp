#include "platform/store/SteamClient.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/store/HeadlessStore.h"

namespace vg::store {

void SteamClient::Init(uint32_t applicationId) {
  HeadlessStore::Record(fmt::format("Init({})", applicationId));
  if (HeadlessStore::running()) return;
  if (applicationId == 0) {
    Debug::LogError("SteamClient.Init: no store application id is configured; the client does not start");
    return;
  }
  if (HeadlessStore::settings().available) HeadlessStore::Start(applicationId);
}

bool SteamClient::IsValid() {
  HeadlessStore::Record("IsValid()");
  return HeadlessStore::running();
}

std::string SteamClient::Name() {
  HeadlessStore::Record("Name()");
  return HeadlessStore::running() ? HeadlessStore::settings().userName : std::string();
}

void SteamClient::Shutdown() {
  HeadlessStore::Record("Shutdown()");
  HeadlessStore::Stop();
}

}  // namespace vg::store
