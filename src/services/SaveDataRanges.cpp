#include "services/SaveDataRanges.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "services/GameScenes.h"

namespace vg {
namespace {

// Rooms from here on mean "no room": the scene's own start.
constexpr int kNoRoom = 100;
constexpr int kLastHubStage = 4;

class Checker {
 public:
  Checker(SaveData& record, std::string_view source) : m_record(record), m_source(source) {}

  template <class T, class Valid>
  void Check(T SaveData::*field, std::string_view name, Valid valid) {
    T& value = m_record.*field;
    if (valid(value)) return;
    const T fallback = SaveData{}.*field;
    Debug::LogWarning(fmt::format("SaveManager: {} holds {} = {}, which the game never saves; it is {} now",
                                  m_source, name, value, fallback));
    value = fallback;
    ++m_reset;
  }

  void Range(int SaveData::*field, std::string_view name, int low, int high) {
    Check(field, name, [low, high](int v) { return v >= low && v <= high; });
  }

  void Finite(float SaveData::*field, std::string_view name) {
    Check(field, name, [](float v) { return std::isfinite(v); });
  }

  int reset() const { return m_reset; }

 private:
  SaveData& m_record;
  std::string_view m_source;
  int m_reset = 0;
};

}  // namespace

int SaveDataRanges::Enforce(SaveData& record, std::string_view source) {
  Checker c(record, source);
  c.Check(&SaveData::checkpointScene, "checkpointScene",
          [](int v) { return v >= 0 && v <= GameScenes::kLastScene && v != GameScenes::kLoading; });
  // A hub checkpoint's room is its stage.
  const bool hub = record.checkpointScene == GameScenes::kHub;
  c.Check(&SaveData::checkpointRoom, "checkpointRoom",
          [hub](int v) { return v >= kNoRoom || (v >= 0 && (!hub || v <= kLastHubStage)); });
#define VG_RANGE(field, low, high) c.Range(&SaveData::field, #field, low, high)
  VG_RANGE(currentItem, 0, 4);
  VG_RANGE(outfitIndex, 0, 2);
  VG_RANGE(menuSaveMarker, 0, 1);
  VG_RANGE(parallaxChoice, 0, 1);
  VG_RANGE(hubStageCount1, 0, 4);
  VG_RANGE(hubStageCount2, 0, 4);
  VG_RANGE(hubStageCount3, 0, 4);
  VG_RANGE(hubStageCount4, 0, 4);
  VG_RANGE(hubStageCount5, 0, 4);
  VG_RANGE(sideStageCount1, 0, 10);
  VG_RANGE(sideStageCount2, 0, 10);
  VG_RANGE(sideStageCount3, 0, 10);
  VG_RANGE(sideStageCount4, 0, 10);
  VG_RANGE(sideStageCount5, 0, 10);
  VG_RANGE(sideStageCount6, 0, 10);
#undef VG_RANGE
  // The position is one value: a broken coordinate takes the whole of it back to the origin.
  if (!std::isfinite(record.checkpointX) || !std::isfinite(record.checkpointY) ||
      !std::isfinite(record.checkpointZ)) {
    c.Finite(&SaveData::checkpointX, "checkpointX");
    c.Finite(&SaveData::checkpointY, "checkpointY");
    c.Finite(&SaveData::checkpointZ, "checkpointZ");
    record.checkpointX = record.checkpointY = record.checkpointZ = 0.0f;
  }
  c.Finite(&SaveData::health, "health");
  c.Finite(&SaveData::maxHealth, "maxHealth");
  c.Finite(&SaveData::energy, "energy");
  c.Finite(&SaveData::maxEnergy, "maxEnergy");
  return c.reset();
}

}  // namespace vg
