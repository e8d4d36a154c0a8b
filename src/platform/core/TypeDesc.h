#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"

namespace vg {

class Object;
struct FieldInfo;
struct ClassInfo;
struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Rect;
struct LayerMask;
class AnimationCurve;
class Gradient;

enum class TypeKind {
  Bool,
  Int,
  Int64,
  UInt,
  Float,
  String,
  OptString,
  Enum,
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Color,
  Rect,
  LayerMask,
  AnimationCurve,
  Gradient,
  Ref,
  List,
  Record
};

// Describes one reflected field type: enough to copy it, walk it and (for scene files) read and write it.
struct TypeDesc {
  TypeKind kind;
  std::string_view name;
  void (*copy)(void* dst, const void* src) = nullptr;

  // Enum: the value as its underlying int.
  int (*enumGet)(const void* value) = nullptr;
  void (*enumSet)(void* value, int v) = nullptr;

  // Ref<U>: read and write as Ref<Object>; `accepts` tells whether an object is a U.
  Ref<Object> (*refGet)(const void* value) = nullptr;
  void (*refSet)(void* value, const Ref<Object>& object) = nullptr;
  bool (*refAccepts)(const Object* object) = nullptr;
  // Whether objects of the class are U's (scene files check their references before creating anything).
  bool (*refAcceptsClass)(const ClassInfo& info) = nullptr;

  // std::vector<E>.
  const TypeDesc* element = nullptr;
  std::size_t (*listSize)(const void* value) = nullptr;
  void (*listResize)(void* value, std::size_t size) = nullptr;
  void* (*listAt)(void* value, std::size_t index) = nullptr;

  // A plain record with its own Reflect.
  const ClassInfo* (*record)() = nullptr;
};

template <class V>
const TypeDesc& TypeOf();

// Calls fn(refType, address) for every Ref inside a value of the type (lists and records included).
template <class F>
void ForEachRef(const TypeDesc& type, void* value, F&& fn);

}  // namespace vg
