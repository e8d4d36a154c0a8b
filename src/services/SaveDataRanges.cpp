#include "services/SaveDataRanges.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "services/GameScenes.h"

namespace vg {
namespace {

struct IntRange {
  int SaveData::*field;
  std::string_view name;
  int low;
  int high;
};

constexpr IntRange kIntRanges[] = {
    {&SaveData::currentItem, "currentItem", 0, 4},
    {&SaveData::outfitIndex, "outfitIndex", 0, 2},
    {&SaveData::menuSaveMarker, "menuSaveMarker", 0, 1},
    {&SaveData::parallaxChoice, "parallaxChoice", 0, 1},
    {&SaveData::hubStageCount1, "hubStageCount1", 0, 4},
    {&SaveData::hubStageCount2, "hubStageCount2", 0, 4},
    {&SaveData::hubStageCount3, "hubStageCount3", 0, 4},
    {&SaveData::hubStageCount4, "hubStageCount4", 0, 4},
    {&SaveData::hubStageCount5, "hubStageCount5", 0, 4},
    {&SaveData::sideStageCount1, "sideStageCount1", 0, 10},
    {&SaveData::sideStageCount2, "sideStageCount2", 0, 10},
    {&SaveData::sideStageCount3, "sideStageCount3", 0, 10},
    {&SaveData::sideStageCount4, "sideStageCount4", 0, 10},
    {&SaveData::sideStageCount5, "sideStageCount5", 0, 10},
    {&SaveData::sideStageCount6, "sideStageCount6", 0, 10},
};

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
  c.Check(&SaveData::checkpointRoom, "checkpointRoom", [hub](int v) {
    return v >= GameScenes::kNoRoom || (v >= 0 && (!hub || v <= GameScenes::kLastHubStage));
  });
  for (const IntRange& range : kIntRanges) c.Range(range.field, range.name, range.low, range.high);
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
