#pragma once

#include <string>
#include <vector>

#include "levels/cutscenes/CutsceneC.h"
#include "levels/cutscenes/RedSetFlourish.h"
#include "levels/cutscenes/ShowPerformer.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/Beautify.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UILabel.h"
#include "services/ScreenFadeOverlay.h"
#include "support/player/PlayerRig.h"
#include "support/services/AudioRig.h"
#include "support/services/HudRig.h"

namespace vg::test {

// Scene 16 as its cutscene expects it: the main camera (fade, both effects) under a rail parent, the
// post effect, the HUD and the sound manager, the caption label, seven pictures and backdrops, the
// title, four set pieces (the first with a child), two lights, the mover and a rider with animated
// first children, three effect objects (the second with particles), the finale actor and four
// performers, each showing a marker object when started. Build it inside a scene builder.
struct Scene16Rig {
  Ref<CutsceneC> cutscene;
  Ref<Camera> camera;
  Ref<ScreenFadeOverlay> overlay;
  Ref<CameraEffectA> effectA;
  Ref<CameraEffectB> effectB;
  Ref<Beautify> beautify;
  Ref<Transform> cameraParent;
  HudRig hud;
  AudioRig audio;
  std::vector<Ref<GameObject>> performed;  // shown by performer i
  Ref<ParticleSystem> sparks;
  Ref<GameObject> flourish;

  static Scene16Rig Build() {
    Scene16Rig rig;
    rig.cameraParent = &GameObject::Create("Rail")->transform();
    Ref<GameObject> view = GameObject::Create("Main Camera");
    view->SetTag("MainCamera");
    view->transform().SetParent(rig.cameraParent, false);
    rig.camera = view->AddComponent<Camera>();
    rig.overlay = view->AddComponent<ScreenFadeOverlay>();
    rig.effectA = view->AddComponent<CameraEffectA>();
    rig.effectB = view->AddComponent<CameraEffectB>();
    rig.beautify = GameObject::Create("PostEffect")->AddComponent<Beautify>();
    rig.hud = HudRig::Build();
    rig.audio = AudioRig::Build(2, 0);

    Ref<GameObject> object = GameObject::Create("Cutscene");
    CutsceneC& c = *(rig.cutscene = object->AddComponent<CutsceneC>());
    rig.flourish = Make("Flourish");
    Ref<RedSetFlourish> flourish = object->AddComponent<RedSetFlourish>();
    flourish->target = rig.flourish;
    c.captionLabel = Make("Caption")->AddComponent<ui::UILabel>();
    for (int i = 0; i < CutsceneC::kSlides; ++i) {
      c.slidePictures.push_back(Make("Picture " + std::to_string(i)));
      PlayerRig::AddStateAnimator(c.slidePictures.back());
      c.slideBackdrops.push_back(Make("Backdrop " + std::to_string(i)));
    }
    c.titleObject = Make("Title");
    PlayerRig::AddStateAnimator(c.titleObject);
    for (int i = 0; i < 4; ++i) c.setPieces.push_back(Make("Set " + std::to_string(i)));
    Make("Sky", c.setPieces[0]);
    c.setBehaviour = Make("SetBehaviour")->AddComponent<ScreenFadeOverlay>();
    for (int i = 0; i < 2; ++i) c.lights.push_back(Make("Light " + std::to_string(i))->AddComponent<Light>());
    c.mover = &Make("Mover")->transform();
    PlayerRig::AddStateAnimator(Make("MoverModel", &c.mover->gameObject()));
    c.riders.push_back(&Make("Rider")->transform());
    PlayerRig::AddStateAnimator(Make("RiderModel", &c.riders[0]->gameObject()));
    for (int i = 0; i < 3; ++i) c.effectObjects.push_back(Make("Effect " + std::to_string(i)));
    rig.sparks = Make("Sparks", c.effectObjects[1])->AddComponent<ParticleSystem>();
    c.finaleActor = &Make("FinaleActor")->transform();
    c.finaleActor->SetPosition(Vector3(1000.0f, 0.0f, -95.0f));
    PlayerRig::AddStateAnimator(&c.finaleActor->gameObject());
    for (int i = 0; i < 4; ++i) {
      Ref<ShowPerformer> performer = Make("Performer " + std::to_string(i))->AddComponent<ShowPerformer>();
      performer->target = Make("Performed " + std::to_string(i));
      performer->target->SetActive(false);
      rig.performed.push_back(performer->target);
      c.performers.push_back(performer);
    }
    return rig;
  }

  static Ref<GameObject> Make(const std::string& name, const Ref<GameObject>& parent = {}) {
    Ref<GameObject> object = GameObject::Create(name);
    if (parent) object->transform().SetParent(&parent->transform(), false);
    return object;
  }

  int State(const Ref<GameObject>& object) const {
    return object->GetComponent<Animator>()->GetInteger(PlayerAnimation::kStateParameter);
  }
};

}  // namespace vg::test
