#pragma once

#include <optional>
#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace vg::ui {
class UILabel;
}

namespace vg {

// The caption line of the narrated cutscenes: after its delay a fade-in makes the label clear, gives
// it its text and blends it to white over the duration; a fade-out blends from white to clear and
// keeps whatever text the label shows. The end colour is set exactly when the time is up, at once for
// a duration of 0 or less. Fades may overlap: each writes the colour every frame until it ends, so the
// one started last ends last. The routine is a member (not a free function): some compilers' fuzzing
// builds cannot build free-standing routines with debug information.
class CaptionFader {
 public:
  // text: none keeps the label's text. A given text is noted in the run trace as it is shown.
  Coroutine Fade(Ref<ui::UILabel> label, bool fadeIn, std::optional<std::string> text, float duration,
                 float delay) const;
};

}  // namespace vg
