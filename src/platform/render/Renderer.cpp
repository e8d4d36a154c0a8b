#include "platform/render/Renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SortingLayer.h"

namespace vg {

void Renderer::Reflect(ClassBuilder<Renderer>& c) {
  c.Field("materials", &Renderer::m_materials);
  c.Field("shadowCastingMode", &Renderer::m_shadowCastingMode);
  c.Field("receiveShadows", &Renderer::m_receiveShadows);
  c.Field("sortingLayerID", &Renderer::m_sortingLayerID);
  c.Field("sortingOrder", &Renderer::m_sortingOrder);
}

Ref<Material> Renderer::sharedMaterial() const {
  return m_materials.empty() ? Ref<Material>() : m_materials[0];
}

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
  if (m_materials.empty()) {
    m_materials.push_back(material);
  } else {
    m_materials[0] = material;
  }
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
  m_materials = std::move(materials);
}

Ref<Material> Renderer::OwnCopy(std::size_t slot) {
  const Ref<Material>& held = m_materials[slot];
  if (!held) return held;
  std::erase_if(m_copies, [](const Ref<Material>& copy) { return !copy; });
  if (std::find(m_copies.begin(), m_copies.end(), held) != m_copies.end()) return held;
  Ref<Material> copy = Object::New<Material>(*held);
  copy->SetName(held->name() + " (Instance)");
  // Run-time assets go with the scene; a copy for an object that outlives the scene goes with it.
  if (gameObject().persistent()) Object::DontDestroyOnLoad(copy);
  m_copies.push_back(copy);
  m_materials[slot] = copy;
  return copy;
}

Ref<Material> Renderer::material() { return m_materials.empty() ? Ref<Material>() : OwnCopy(0); }

const std::vector<Ref<Material>>& Renderer::materials() {
  for (std::size_t i = 0; i < m_materials.size(); ++i) OwnCopy(i);
  return m_materials;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerID); }

void Renderer::SetSortingLayerName(std::string_view name) { m_sortingLayerID = SortingLayer::NameToID(name); }

void Renderer::SetSortingLayerID(int id) {
  if (!SortingLayer::IsValid(id)) {
    Debug::LogWarning(fmt::format("Renderer '{}': sorting layer id {} does not exist; ignored", name(), id),
                      this);
    return;
  }
  m_sortingLayerID = id;
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

}  // namespace vg
