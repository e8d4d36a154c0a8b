#include "platform/render/Beautify.h"

namespace vg {
namespace {

Ref<Beautify>& Instance() {
  static Ref<Beautify> instance;
  return instance;
}

}  // namespace

void Beautify::Reflect(ClassBuilder<Beautify>& c) {
  c.StaticReset([] { Instance() = {}; });
}

Ref<Beautify> Beautify::instance() { return Instance(); }

void Beautify::EngineAwake() { Instance() = Ref<Beautify>(this); }

void Beautify::EngineDestroy() {
  if (Instance() == Ref<Beautify>(this)) Instance() = {};
}

}  // namespace vg
