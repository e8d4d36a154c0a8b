#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/render/Texture2D.h"

namespace vg {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One glyph of a font at one size and style. uv is the glyph's rectangle in the font texture in
// normalised coordinates (x, y, width, height; the height is negative for an upright glyph, so y is its
// top edge). vert places the glyph relative to the pen (x: offset to its left edge; -y: offset to its
// bottom edge; width, -height). width is the pen advance. flipped: stored turned on its side.
struct CharacterInfo {
  char16_t index = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  Rect uv;
  Rect vert;
  float width = 0.0f;
  bool flipped = false;
};

// A font with a readable Alpha8 glyph texture. A dynamic font (the default) makes its glyphs when asked
// (RequestCharactersInTexture): synthetic ones, a filled box with a one-pixel clear margin, about 0.6 of
// the size wide and the size high, packed in rows into the texture, which grows (up to 4096 square) when
// full. A font given a glyph table (SetCharacterInfo) and its texture keeps exactly those glyphs.
class Font final : public Object {
 public:
  static constexpr int kDefaultSize = 16;
  static constexpr int kMaxSize = 512;

  Font();
  explicit Font(std::string name);

  bool dynamic() const { return m_dynamic; }
  int fontSize() const { return kDefaultSize; }
  Ref<Texture2D> texture() const { return m_texture; }
  // Bumped each time the texture is rebuilt (grown), which moves every glyph's uv.
  int textureVersion() const { return m_textureVersion; }

  // Prepares the glyphs of `characters` at `size` (0: fontSize) and `style`. A size outside [0, kMaxSize]
  // is refused with a warning; a font that cannot fit more glyphs warns and keeps what it has.
  void RequestCharactersInTexture(std::u16string_view characters, int size = 0,
                                  FontStyle style = FontStyle::Normal);
  // False (and info cleared) when the glyph is not in the texture at that size and style.
  bool GetCharacterInfo(char16_t character, CharacterInfo& info, int size = 0,
                        FontStyle style = FontStyle::Normal) const;
  bool HasCharacter(char16_t character) const;

  // A fixed glyph table over a given texture: the font stops making glyphs. Entries with a size of 0 match
  // any size asked for.
  void SetCharacterInfo(std::vector<CharacterInfo> glyphs, const Ref<Texture2D>& texture);
  const std::vector<CharacterInfo>& characterInfo() const { return m_glyphs; }

 protected:
  void OnObjectDestroyed() override;

 private:
  struct Placed {
    char16_t index;
    int size;
    FontStyle style;
    int x, y, w, h;  // pixels in the texture
  };
  const CharacterInfo* FindFixed(char16_t character, int size, FontStyle style) const;
  const Placed* FindPlaced(char16_t character, int size, FontStyle style) const;
  bool Place(char16_t character, int size, FontStyle style);
  bool Grow();
  void PaintGlyph(const Placed& glyph);
  void FillInfo(const Placed& glyph, CharacterInfo& info) const;

  bool m_dynamic = true;
  Ref<Texture2D> m_texture;
  Ref<Texture2D> m_ownTexture;  // the one it made, which it destroys with itself
  int m_textureVersion = 0;
  std::vector<CharacterInfo> m_glyphs;
  std::vector<Placed> m_placed;
  int m_penX = 0;
  int m_penY = 0;
  int m_rowHeight = 0;
};

}  // namespace vg
