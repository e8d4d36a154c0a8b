#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "services/AudioManager.h"

namespace vg::test {

// An audio manager with what the scenes give it: music and ambience sources (here on its own object;
// only the references matter) and the one-shot and loop pools on two children. Build it inside a scene
// builder, so that it wakes with the scene once its fields are set.
struct AudioRig {
  Ref<AudioManager> manager;
  Ref<AudioSource> music;
  Ref<AudioSource> ambience;
  std::vector<Ref<AudioSource>> sfx;
  std::vector<Ref<AudioSource>> loops;

  static AudioRig Build(int sfxCount = 2, int loopCount = 2) {
    AudioRig rig;
    Ref<GameObject> object = GameObject::Create("Audio");
    rig.manager = object->AddComponent<AudioManager>();
    rig.music = rig.manager->musicSource = Quiet(object->AddComponent<AudioSource>());
    rig.ambience = rig.manager->ambienceSource = Quiet(object->AddComponent<AudioSource>());
    rig.manager->sfxRoot = Pool(object, "Sfx", sfxCount, rig.sfx);
    rig.manager->loopRoot = Pool(object, "Loops", loopCount, rig.loops);
    for (const Ref<AudioSource>& loop : rig.loops) loop->SetLoop(true);
    return rig;
  }

 private:
  static Ref<AudioSource> Quiet(Ref<AudioSource> source) {
    source->SetPlayOnAwake(false);
    return source;
  }
  static Ref<Transform> Pool(const Ref<GameObject>& parent, const std::string& name, int count,
                             std::vector<Ref<AudioSource>>& sources) {
    Ref<GameObject> pool = GameObject::Create(name);
    pool->transform().SetParent(&parent->transform(), false);
    for (int i = 0; i < count; ++i) sources.push_back(Quiet(pool->AddComponent<AudioSource>()));
    return &pool->transform();
  }
};

}  // namespace vg::test
