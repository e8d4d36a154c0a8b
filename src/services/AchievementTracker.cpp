#include "services/AchievementTracker.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "menus/StoreClient.h"
#include "platform/core/Core.h"
#include "platform/core/Quoted.h"
#include "platform/core/SceneManager.h"
#include "services/AchievementIds.h"
#include "services/GameScenes.h"
#include "services/PreferenceKeys.h"
#include "services/SaveData.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

struct KillThreshold {
  int kills = 0;        // 0: no threshold in this place
  int achievement = 0;  // its number, 1 to 66
};

// One counter of the live record, the enemy kinds whose kills it counts (a kind of its own is named
// twice) and the kill counts that unlock an achievement, in the order they are checked.
struct KillStatistic {
  std::array<int, 2> kinds;
  int SaveData::*counter;
  std::array<KillThreshold, 3> thresholds;
};

// Every kind not listed here counts nothing.
constexpr std::array<KillStatistic, 15> kKillStatistics{{
    {{0, 0}, &SaveData::killCount2, {{{5, 2}}}},
    {{1, 1}, &SaveData::killCount1, {{{10, 1}}}},
    {{4, 4}, &SaveData::killCount6, {{{5, 26}, {10, 51}, {20, 52}}}},
    {{5, 28}, &SaveData::killCount3, {{{10, 3}, {20, 4}}}},
    {{6, 6}, &SaveData::killCount8, {{{10, 30}}}},
    {{8, 8}, &SaveData::killCount10, {{{10, 39}, {20, 40}, {40, 41}}}},
    {{11, 11}, &SaveData::killCount9, {{{5, 31}}}},
    {{12, 18}, &SaveData::killCount4, {{{20, 8}, {40, 9}}}},
    {{13, 13}, &SaveData::killCount11, {{{5, 42}}}},
    {{14, 23}, &SaveData::killCount5, {{{20, 6}, {40, 7}}}},
    {{16, 16}, &SaveData::killCount14, {{{5, 55}, {10, 56}}}},
    {{19, 19}, &SaveData::killCount15, {{{10, 57}, {20, 58}}}},
    {{20, 20}, &SaveData::killCount7, {{{10, 27}, {20, 28}, {40, 29}}}},
    {{21, 21}, &SaveData::killCount12, {{{5, 43}, {10, 44}}}},
    {{29, 29}, &SaveData::killCount13, {{{10, 53}, {20, 54}}}},
}};

constexpr bool ThresholdsAreAchievements() {
  for (const KillStatistic& statistic : kKillStatistics) {
    for (const KillThreshold& threshold : statistic.thresholds) {
      if (threshold.kills == 0) continue;
      if (threshold.kills < 0 || threshold.achievement < 1 ||
          threshold.achievement > static_cast<int>(kAchievementIds.size()))
        return false;
    }
  }
  return true;
}
static_assert(ThresholdsAreAchievements());

const KillStatistic* StatisticOf(int kind) {
  const auto found =
      std::find_if(kKillStatistics.begin(), kKillStatistics.end(),
                   [kind](const KillStatistic& s) { return s.kinds[0] == kind || s.kinds[1] == kind; });
  return found != kKillStatistics.end() ? &*found : nullptr;
}

bool IsAchievement(std::string_view id) {
  return std::find(kAchievementIds.begin(), kAchievementIds.end(), id) != kAchievementIds.end();
}

}  // namespace

void AchievementTracker::Reflect(ClassBuilder<AchievementTracker>& c) {
  c.Method("CheckStatistics", &AchievementTracker::CheckStatistics);
  c.Method("ResendRecorded", &AchievementTracker::ResendRecorded);
  RegisterInstance(c);
}

void AchievementTracker::Awake() { BecomeInstance(); }

void AchievementTracker::Start() { ResendRecorded(); }

void AchievementTracker::Unlock(std::string_view id) {
  // Neither the store nor the preference list knows another name; a misspelt one would vanish silently.
  if (!IsAchievement(id)) {
    Debug::LogWarning(fmt::format("AchievementTracker.Unlock: {} is no achievement", Quoted(id)), this);
    return;
  }
  if (StoreClient::instance) StoreClient::instance->UnlockAchievement(std::string(id));
  if (!SaveManager::HasPref(id)) SaveManager::SetPref(id, 1, PreferenceKeys::kIntTag);
}

void AchievementTracker::CheckStatistics(int kind) {
  const KillStatistic* statistic = StatisticOf(kind);
  if (statistic == nullptr) return;
  int& kills = SaveManager::current.*(statistic->counter);
  // A record changed outside the game may hold any number; the count stops at the largest one.
  if (kills < INT_MAX) ++kills;
  for (const KillThreshold& threshold : statistic->thresholds) {
    if (threshold.kills != 0 && threshold.kills == kills)
      Unlock(kAchievementIds[static_cast<std::size_t>(threshold.achievement - 1)]);
  }
}

void AchievementTracker::ResendRecorded() {
  if (SceneManager::GetActiveScene().buildIndex != GameScenes::kTitle) return;
  for (const std::string_view id : kAchievementIds) {
    if (SaveManager::HasPref(id)) Unlock(id);
  }
}

}  // namespace vg
