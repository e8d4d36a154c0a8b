#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Color.h"
#include "platform/core/Gradient.h"
#include "platform/core/LayerMask.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/core/Registry.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

namespace vg {

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
  using Target = U;
};
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
  using Element = E;
};

template <class T>
concept HasReflect = requires(ClassBuilder<T>& builder) {
  T::Reflect(builder);
};

template <class V>
constexpr void CopyValue(void* dst, const void* src) {
  *static_cast<V*>(dst) = *static_cast<const V*>(src);
}

template <class V>
TypeDesc MakeTypeDesc() {
  TypeDesc d{};
  d.copy = &CopyValue<V>;
  if constexpr (std::is_same_v<V, bool>) {
    d.kind = TypeKind::Bool, d.name = "bool";
  } else if constexpr (std::is_same_v<V, int>) {
    d.kind = TypeKind::Int, d.name = "int";
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    d.kind = TypeKind::Int64, d.name = "int64";
  } else if constexpr (std::is_same_v<V, unsigned>) {
    d.kind = TypeKind::UInt, d.name = "unsigned";
  } else if constexpr (std::is_same_v<V, float>) {
    d.kind = TypeKind::Float, d.name = "float";
  } else if constexpr (std::is_same_v<V, std::string>) {
    d.kind = TypeKind::String, d.name = "string";
  } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
    d.kind = TypeKind::OptString, d.name = "nullable string";
  } else if constexpr (std::is_enum_v<V>) {
    d.kind = TypeKind::Enum, d.name = "enum";
    d.enumGet = [](const void* v) { return static_cast<int>(*static_cast<const V*>(v)); };
    d.enumSet = [](void* v, int value) { *static_cast<V*>(v) = static_cast<V>(value); };
  } else if constexpr (std::is_same_v<V, Vector2>) {
    d.kind = TypeKind::Vector2, d.name = "Vector2";
  } else if constexpr (std::is_same_v<V, Vector3>) {
    d.kind = TypeKind::Vector3, d.name = "Vector3";
  } else if constexpr (std::is_same_v<V, Vector4>) {
    d.kind = TypeKind::Vector4, d.name = "Vector4";
  } else if constexpr (std::is_same_v<V, Quaternion>) {
    d.kind = TypeKind::Quaternion, d.name = "Quaternion";
  } else if constexpr (std::is_same_v<V, Color>) {
    d.kind = TypeKind::Color, d.name = "Color";
  } else if constexpr (std::is_same_v<V, Rect>) {
    d.kind = TypeKind::Rect, d.name = "Rect";
  } else if constexpr (std::is_same_v<V, LayerMask>) {
    d.kind = TypeKind::LayerMask, d.name = "LayerMask";
  } else if constexpr (std::is_same_v<V, AnimationCurve>) {
    d.kind = TypeKind::AnimationCurve, d.name = "AnimationCurve";
  } else if constexpr (std::is_same_v<V, Gradient>) {
    d.kind = TypeKind::Gradient, d.name = "Gradient";
  } else if constexpr (IsRef<V>::value) {
    using U = typename IsRef<V>::Target;
    d.kind = TypeKind::Ref, d.name = "reference";
    d.refGet = [](const void* v) { return Ref<Object>(*static_cast<const V*>(v)); };
    d.refSet = [](void* v, const Ref<Object>& object) { *static_cast<V*>(v) = object.As<U>(); };
    d.refAccepts = [](const Object* object) { return dynamic_cast<const U*>(object) != nullptr; };
    d.refAcceptsClass = [](const ClassInfo& info) {
      if (info.throwPointer == nullptr) return false;
      try {
        info.throwPointer();
      } catch (const U*) {
        return true;
      } catch (...) {
      }
      return false;
    };
  } else if constexpr (IsVector<V>::value) {
    using E = typename IsVector<V>::Element;
    d.kind = TypeKind::List, d.name = "list";
    d.element = &TypeOf<E>();
    d.listSize = [](const void* v) { return static_cast<const V*>(v)->size(); };
    d.listResize = [](void* v, std::size_t n) { static_cast<V*>(v)->resize(n); };
    d.listAt = [](void* v, std::size_t i) -> void* { return &(*static_cast<V*>(v))[i]; };
  } else if constexpr (HasReflect<V>) {
    d.kind = TypeKind::Record, d.name = "record";
    d.record = []() { return &Registry::ClassOf<V>(); };
  } else {
    static_assert(sizeof(V) == 0, "this type cannot be a reflected field");
  }
  return d;
}

// --- arguments of by-name calls ---

template <class A>
struct ArgTraits;
template <>
struct ArgTraits<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  static int Get(const Value& v) { return std::get<int>(v); }
};
template <>
struct ArgTraits<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static float Get(const Value& v) { return std::get<float>(v); }
};
template <>
struct ArgTraits<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
  static bool Get(const Value& v) { return std::get<bool>(v); }
};
template <>
struct ArgTraits<std::string> {
  static constexpr ArgKind kind = ArgKind::String;
  static const std::string& Get(const Value& v) { return std::get<std::string>(v); }
};
template <>
struct ArgTraits<Vector3> {
  static constexpr ArgKind kind = ArgKind::Vector3;
  static const Vector3& Get(const Value& v) { return std::get<Vector3>(v); }
};
template <class U>
struct ArgTraits<Ref<U>> {
  static constexpr ArgKind kind = ArgKind::Ref;
  static Ref<U> Get(const Value& v) { return std::get<Ref<Object>>(v).template As<U>(); }
  static bool Accepts(const Object* object) { return dynamic_cast<const U*>(object) != nullptr; }
};

template <class A>
using ArgOf = ArgTraits<std::remove_cvref_t<A>>;

template <class A>
constexpr auto AcceptsFor() -> bool (*)(const Object*) {
  if constexpr (ArgOf<A>::kind == ArgKind::Ref) {
    return &ArgOf<A>::Accepts;
  } else {
    return nullptr;
  }
}

template <class T>
uint32_t DetectEntryPoints() {
  uint32_t mask = 0;
  if constexpr (std::is_base_of_v<MonoBehaviour, T>) {
    using Plain = void (MonoBehaviour::*)();
    using OnCollider = void (MonoBehaviour::*)(Collider&);
    using OnCollision = void (MonoBehaviour::*)(const Collision&);
    using OnHit = void (MonoBehaviour::*)(const ControllerColliderHit&);
    using OnObject = void (MonoBehaviour::*)(GameObject&);
#define VG_ENTRY(fn, bit, type) \
  if constexpr (!std::is_same_v<decltype(&T::fn), type>) mask |= bit;
    VG_ENTRY(Awake, kAwake, Plain)
    VG_ENTRY(OnEnable, kOnEnable, Plain)
    VG_ENTRY(Start, kStart, Plain)
    VG_ENTRY(FixedUpdate, kFixedUpdate, Plain)
    VG_ENTRY(Update, kUpdate, Plain)
    VG_ENTRY(LateUpdate, kLateUpdate, Plain)
    VG_ENTRY(OnGUI, kOnGUI, Plain)
    VG_ENTRY(OnDisable, kOnDisable, Plain)
    VG_ENTRY(OnDestroy, kOnDestroy, Plain)
    VG_ENTRY(OnApplicationQuit, kOnApplicationQuit, Plain)
    VG_ENTRY(OnTriggerEnter, kOnTriggerEnter, OnCollider)
    VG_ENTRY(OnTriggerStay, kOnTriggerStay, OnCollider)
    VG_ENTRY(OnTriggerExit, kOnTriggerExit, OnCollider)
    VG_ENTRY(OnCollisionEnter, kOnCollisionEnter, OnCollision)
    VG_ENTRY(OnCollisionStay, kOnCollisionStay, OnCollision)
    VG_ENTRY(OnCollisionExit, kOnCollisionExit, OnCollision)
    VG_ENTRY(OnControllerColliderHit, kOnControllerColliderHit, OnHit)
    VG_ENTRY(OnParticleCollision, kOnParticleCollision, OnObject)
    VG_ENTRY(OnPreCull, kOnPreCull, Plain)
    VG_ENTRY(OnPreRender, kOnPreRender, Plain)
    VG_ENTRY(OnPostRender, kOnPostRender, Plain)
    VG_ENTRY(OnWillRenderObject, kOnWillRenderObject, Plain)
    VG_ENTRY(OnBecameVisible, kOnBecameVisible, Plain)
    VG_ENTRY(OnBecameInvisible, kOnBecameInvisible, Plain)
#undef VG_ENTRY
  }
  return mask;
}

// Reaches T inside whatever the field address functions are given: an Object* for engine objects,
// the record itself otherwise.
template <class T>
T* Self(void* p) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<T*>(static_cast<Object*>(p));
  } else {
    return static_cast<T*>(p);
  }
}

}  // namespace detail

template <class V>
const TypeDesc& TypeOf() {
  static const TypeDesc desc = detail::MakeTypeDesc<V>();
  return desc;
}

template <class F>
void ForEachRef(const TypeDesc& type, void* value, F&& fn) {
  switch (type.kind) {
    case TypeKind::Ref:
      fn(type, value);
      break;
    case TypeKind::List: {
      const std::size_t n = type.listSize(value);
      for (std::size_t i = 0; i < n; ++i) ForEachRef(*type.element, type.listAt(value, i), fn);
      break;
    }
    case TypeKind::Record:
      for (const FieldInfo& field : type.record()->fields) ForEachRef(*field.type, field.address(value), fn);
      break;
    default:
      break;
  }
}

// What a class's Reflect uses to describe its fields, by-name methods and routines.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : m_info(info) {}

  template <class M, class U>
  requires std::is_base_of_v<U, T> ClassBuilder& Field(std::string name, M U::*member) {
    m_info.fields.push_back(FieldInfo{std::move(name), &TypeOf<M>(), [member](void* p) -> void* {
                                        return &(static_cast<U*>(detail::Self<T>(p))->*member);
                                      }});
    return *this;
  }

  // One element of a fixed-size array member as a field of its own: consecutive settings that the
  // code reads as one array.
  template <class M, std::size_t N, class U>
  requires std::is_base_of_v<U, T> ClassBuilder& Field(std::string name, std::array<M, N> U::*member,
                                                       std::size_t index) {
    if (index >= N) throw std::out_of_range("field " + name + " lies past the end of its array");
    m_info.fields.push_back(FieldInfo{std::move(name), &TypeOf<M>(), [member, index](void* p) -> void* {
                                        return &(static_cast<U*>(detail::Self<T>(p))->*member)[index];
                                      }});
    return *this;
  }

  template <class R, class U>
  requires std::is_base_of_v<U, T> ClassBuilder& Method(std::string name, R (U::*method)()) {
    m_info.methods.push_back(
        MethodInfo{std::move(name), ArgKind::None, nullptr,
                   [method](Object& o, const Value&) { (static_cast<T&>(o).*method)(); }});
    return *this;
  }
  template <class R, class U, class A>
  requires std::is_base_of_v<U, T> ClassBuilder& Method(std::string name, R (U::*method)(A)) {
    m_info.methods.push_back(MethodInfo{
        std::move(name), detail::ArgOf<A>::kind, detail::AcceptsFor<A>(),
        [method](Object& o, const Value& v) { (static_cast<T&>(o).*method)(detail::ArgOf<A>::Get(v)); }});
    return *this;
  }

  template <class U>
  requires std::is_base_of_v<U, T> ClassBuilder& Coroutine(std::string name, vg::Coroutine (U::*routine)()) {
    m_info.coroutines.push_back(
        CoroutineInfo{std::move(name), ArgKind::None, nullptr,
                      [routine](Object& o, const Value&) { return (static_cast<T&>(o).*routine)(); }});
    return *this;
  }
  template <class U, class A>
  requires std::is_base_of_v<U, T> ClassBuilder& Coroutine(std::string name, vg::Coroutine (U::*routine)(A)) {
    static_assert(!std::is_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>,
                  "routine parameters are taken by value");
    m_info.coroutines.push_back(CoroutineInfo{std::move(name), detail::ArgOf<A>::kind,
                                              detail::AcceptsFor<A>(), [routine](Object& o, const Value& v) {
                                                return (static_cast<T&>(o).*routine)(
                                                    std::remove_cvref_t<A>(detail::ArgOf<A>::Get(v)));
                                              }});
    return *this;
  }

  // Takes over the fields, methods and routines of a reflected base class.
  template <class Base>
  requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>) ClassBuilder& Inherit() {
    const ClassInfo& base = Registry::ClassOf<Base>();
    for (const FieldInfo& field : base.fields) {
      if constexpr (std::is_base_of_v<Object, T>) {
        m_info.fields.push_back(field);
      } else {
        m_info.fields.push_back(FieldInfo{field.name, field.type, [address = field.address](void* p) {
                                            return address(static_cast<Base*>(static_cast<T*>(p)));
                                          }});
      }
    }
    m_info.methods.insert(m_info.methods.end(), base.methods.begin(), base.methods.end());
    m_info.coroutines.insert(m_info.coroutines.end(), base.coroutines.begin(), base.coroutines.end());
    return *this;
  }

  ClassBuilder& Order(int executionOrder) {
    m_info.executionOrder = executionOrder;
    return *this;
  }

  // Static state of the class (an instance field, a static table): cleared when an engine starts.
  ClassBuilder& StaticReset(std::function<void()> reset) {
    m_info.staticReset = std::move(reset);
    return *this;
  }

  const ClassInfo& info() const { return m_info; }

 private:
  ClassInfo& m_info;
};

template <class T>
ClassInfo& Registry::Ensure() {
  if (ClassInfo* existing = Lookup(typeid(T))) return *existing;
  ClassInfo& info = Add(typeid(T), ShortTypeName(typeid(T)));
  info.entryPoints = detail::DetectEntryPoints<T>();
  info.throwPointer = []() { throw static_cast<T*>(nullptr); };
  if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                !std::is_abstract_v<T>) {
    info.isComponent = true;
    info.create = []() -> Component* { return new T(); };
  } else if constexpr (std::is_base_of_v<Component, T>) {
    info.isComponent = true;
  }
  if constexpr (detail::HasReflect<T>) {
    ClassBuilder<T> builder(info);
    T::Reflect(builder);
  }
  info.Finish();
  return info;
}

template <class T>
const ClassInfo& Registry::ClassOf() {
  static const ClassInfo& info = Instance().Ensure<T>();
  return info;
}

template <class T>
ClassBuilder<T> Registry::Register(std::string_view name, int executionOrder) {
  ClassInfo& info = Ensure<T>();
  Rename(info, name);
  info.executionOrder = executionOrder;
  return ClassBuilder<T>(info);
}

}  // namespace vg
