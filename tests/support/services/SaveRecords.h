#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/core/Registry.h"
#include "services/SaveData.h"

namespace vg::test {

// The names of the fields in which two records differ, each followed by a space.
inline std::string Differences(const SaveData& a, const SaveData& b) {
  std::string out;
  for (const FieldInfo& field : Registry::ClassOf<SaveData>().fields) {
    const void* x = field.address(const_cast<SaveData*>(&a));
    const void* y = field.address(const_cast<SaveData*>(&b));
    bool same = true;
    switch (field.type->kind) {
      case TypeKind::Int:
        same = *static_cast<const int*>(x) == *static_cast<const int*>(y);
        break;
      case TypeKind::Float:
        same = *static_cast<const float*>(x) == *static_cast<const float*>(y);
        break;
      case TypeKind::Bool:
        same = *static_cast<const bool*>(x) == *static_cast<const bool*>(y);
        break;
      case TypeKind::String:
        same = *static_cast<const std::string*>(x) == *static_cast<const std::string*>(y);
        break;
      default:
        ADD_FAILURE() << field.name << " has a type a record does not hold";
    }
    if (!same) out += field.name + " ";
  }
  return out;
}

// A record whose every field differs from a fresh one and holds a value the game can save: each
// number its field's number (the checked fields a value of their range), every flag set.
inline SaveData FilledRecord() {
  SaveData r;
  int number = 0;
  for (const FieldInfo& field : Registry::ClassOf<SaveData>().fields) {
    ++number;
    void* value = field.address(&r);
    switch (field.type->kind) {
      case TypeKind::Int:
        *static_cast<int*>(value) = number;
        break;
      case TypeKind::Float:
        *static_cast<float*>(value) = static_cast<float>(number) + 0.25f;
        break;
      case TypeKind::Bool:
        *static_cast<bool*>(value) = true;
        break;
      case TypeKind::String:
        *static_cast<std::string*>(value) = "label " + std::to_string(number);
        break;
      default:
        break;
    }
  }
  r.currentItem = 3;
  r.checkpointScene = 9;
  r.checkpointRoom = 2;
  r.outfitIndex = 2;
  r.menuSaveMarker = 1;
  r.parallaxChoice = 0;
  r.hubStageCount1 = r.hubStageCount2 = r.hubStageCount3 = r.hubStageCount4 = r.hubStageCount5 = 3;
  r.sideStageCount1 = r.sideStageCount2 = r.sideStageCount3 = 10;
  r.sideStageCount4 = r.sideStageCount5 = r.sideStageCount6 = 7;
  return r;
}

}  // namespace vg::test
