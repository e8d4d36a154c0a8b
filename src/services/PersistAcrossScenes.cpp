#include "services/PersistAcrossScenes.h"

#include "platform/core/Core.h"

namespace vg {

void PersistAcrossScenes::Reflect(ClassBuilder<PersistAcrossScenes>& c) { (void)c; }

void PersistAcrossScenes::Awake() { DontDestroyOnLoad(Ref<GameObject>(&gameObject())); }

}  // namespace vg
