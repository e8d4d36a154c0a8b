#pragma once

#include "platform/core/Color.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/render/GUIStyle.h"

namespace vg {

template <class T>
class ClassBuilder;
class Texture2D;

// Covers the screen with one colour whose opacity changes over time. It sits on the main camera and
// advances its fade where it draws, so the fade runs in scaled frame time: once per frame, however many
// overlay passes the frame's input events add.
class ScreenFadeOverlay : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ScreenFadeOverlay>& c);
  void Awake() override;
  void OnGUI() override;
  void OnDestroy() override;

  GUIStyle style;
  // One pixel holding the current colour; the style's normal background.
  Ref<Texture2D> texture;
  Color currentColor = Color::clear();
  Color targetColor = Color::clear();
  Color fadeStep = Color::clear();  // change per second of each channel
  int guiDepth = -1000;
  float fadeInTime = 5.0f;
  bool fadeInOnStart = false;

  // Shows the colour at once; a running fade goes on toward its target.
  void SetColor(const Color& color);
  // From the current colour to the target over the duration; at once when the duration is 0 or less.
  void FadeTo(const Color& target, float duration);

 private:
  void ShowCurrent();
  void Advance(float dt);
  void AdvanceChannels(float dt);

  int m_advancedFrame = -1;  // the frame whose time the fade has taken
};

}  // namespace vg
