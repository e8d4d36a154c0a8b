#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/ShadowCastingMode.h"

namespace vg {

template <class T>
class ClassBuilder;

// What every renderer has: material slots, shadows, sorting and visibility.
//
// sharedMaterial(s) read and write the slots as they are. Reading material(s) replaces a slot's material
// by a copy of it, once: a slot that already holds a copy this renderer made keeps it. Setting
// material(s) stores the given materials as they are.
class Renderer : public Behaviour {
 public:
  static void Reflect(ClassBuilder<Renderer>& c);

  // Slot 0; none without slots.
  Ref<Material> sharedMaterial() const;
  void SetSharedMaterial(const Ref<Material>& material);
  const std::vector<Ref<Material>>& sharedMaterials() const { return m_materials; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials);
  Ref<Material> material();
  void SetMaterial(const Ref<Material>& material) { SetSharedMaterial(material); }
  const std::vector<Ref<Material>>& materials();
  void SetMaterials(std::vector<Ref<Material>> materials) { SetSharedMaterials(std::move(materials)); }

  ShadowCastingMode shadowCastingMode() const { return m_shadowCastingMode; }
  void SetShadowCastingMode(ShadowCastingMode mode) { m_shadowCastingMode = mode; }
  bool receiveShadows() const { return m_receiveShadows; }
  void SetReceiveShadows(bool receive) { m_receiveShadows = receive; }

  // A name that is not a sorting layer gives "Default"; an id that is not one is ignored with a warning.
  std::string sortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  int sortingLayerID() const { return m_sortingLayerID; }
  void SetSortingLayerID(int id);
  int sortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }

  // Whether a camera sees it. Nothing is drawn headless, so tests set it.
  bool isVisible() const { return m_visible; }
  void SetIsVisible(bool visible) { m_visible = visible; }

  // World-space bounds of what the renderer draws; empty at its position when there is nothing.
  virtual Bounds bounds() const;

 protected:
  Renderer() = default;

 private:
  Ref<Material> OwnCopy(std::size_t slot);

  std::vector<Ref<Material>> m_materials;
  ShadowCastingMode m_shadowCastingMode = ShadowCastingMode::On;
  bool m_receiveShadows = true;
  int m_sortingLayerID = 0;
  int m_sortingOrder = 0;
  bool m_visible = false;
  // The copies this renderer made; not reflected, so a copy of the object copies again on first read.
  std::vector<Ref<Material>> m_copies;
};

}  // namespace vg
