#include "platform/render/SimpleMeshCombine.h"

#include <fmt/format.h>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace vg {
namespace {

struct Part {
  Ref<Material> material;
  std::vector<int> indices;
};

// Appends one source mesh, in the combiner's space, to the merged data.
void Append(const Mesh& mesh, const Transform& from, const Transform& into, const MeshRenderer& renderer,
            std::vector<Vector3>& vertices, std::vector<Vector2>& uv, std::vector<Color>& colors,
            std::vector<Vector3>& normals, std::vector<Part>& parts) {
  const int base = static_cast<int>(vertices.size());
  const std::size_t n = mesh.vertices().size();
  // A channel may be shorter than the vertices: set before a SetVertices of more.
  for (std::size_t i = 0; i < n; ++i) {
    vertices.push_back(into.InverseTransformPoint(from.TransformPoint(mesh.vertices()[i])));
    uv.push_back(i < mesh.uv().size() ? mesh.uv()[i] : Vector2());
    colors.push_back(i < mesh.colors().size() ? mesh.colors()[i] : Color::white());
    normals.push_back(i < mesh.normals().size()
                          ? into.InverseTransformDirection(from.TransformDirection(mesh.normals()[i]))
                          : Vector3::zero());
  }
  const std::vector<Ref<Material>>& slots = renderer.sharedMaterials();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const Ref<Material> material =
        slots.empty() ? Ref<Material>() : slots[std::min(static_cast<std::size_t>(s), slots.size() - 1)];
    Part* part = nullptr;
    for (Part& p : parts) {
      if (p.material == material) part = &p;
    }
    if (!part) part = &parts.emplace_back(Part{material, {}});
    for (int index : mesh.GetTriangles(s)) part->indices.push_back(base + index);
  }
}

}  // namespace

void SimpleMeshCombine::Reflect(ClassBuilder<SimpleMeshCombine>& c) {
  c.Field("combinedObject", &SimpleMeshCombine::combinedObject);
  c.Field("sourceObjects", &SimpleMeshCombine::sourceObjects);
  c.Method("CombineMeshes", &SimpleMeshCombine::CombineMeshes);
  c.Method("EnableRenderers", &SimpleMeshCombine::EnableRenderers);
}

void SimpleMeshCombine::CombineMeshes() {
  if (combinedObject) {
    Debug::LogWarning(
        fmt::format("SimpleMeshCombine '{}': already combined; release the combination first", name()), this);
    return;
  }
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<Vector3> normals;
  std::vector<Part> parts;
  std::vector<Ref<MeshRenderer>> used;
  for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
    if (&renderer->gameObject() == &gameObject() || !renderer->enabled()) continue;
    const Ref<MeshFilter> filter = renderer->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) continue;
    Append(*filter->sharedMesh(), renderer->transform(), transform(), *renderer, vertices, uv, colors,
           normals, parts);
    used.push_back(renderer);
  }
  sourceObjects.clear();
  if (used.empty()) return;

  Ref<Mesh> mesh = Object::New<Mesh>();
  mesh->SetName(name() + " Combined Mesh");
  mesh->SetVertices(vertices);
  mesh->SetUV(uv);
  mesh->SetColors(colors);
  mesh->SetNormals(normals);
  mesh->SetSubMeshCount(static_cast<int>(parts.size()));
  std::vector<Ref<Material>> materials;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    mesh->SetTriangles(parts[i].indices, static_cast<int>(i));
    materials.push_back(parts[i].material);
  }

  combinedObject = GameObject::Create(name() + " Combined");
  combinedObject->transform().SetParent(Ref<Transform>(transform()), false);
  combinedObject->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  combinedObject->AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
  for (const Ref<MeshRenderer>& renderer : used) {
    sourceObjects.emplace_back(renderer->gameObject());
    renderer->SetEnabled(false);
  }
}

void SimpleMeshCombine::EnableRenderers(bool enabled) {
  for (const Ref<GameObject>& source : sourceObjects) {
    if (!source) continue;
    for (const Ref<MeshRenderer>& renderer : source->GetComponents<MeshRenderer>())
      renderer->SetEnabled(enabled);
  }
}

}  // namespace vg
