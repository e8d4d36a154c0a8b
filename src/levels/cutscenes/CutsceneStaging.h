#pragma once

namespace vg {

class Animator;
class GameObject;
struct Color;
struct Vector3;

// The one-line stagings the cutscenes share, all on what is current when called (the main camera may
// change between shots).

// The main camera at `position`, turned by the Euler angles `euler` (degrees).
void PlaceMainCamera(const Vector3& position, const Vector3& euler);

// The animator's state parameter, the one its controller selects the clip by.
void SetAnimState(Animator& animator, int state);
// The same on the Animator of `carrier`.
void SetAnimState(const GameObject& carrier, int state);

// The main camera's overlay fades toward `to` over `seconds`.
void FadeScreen(const Color& to, float seconds);

}  // namespace vg
