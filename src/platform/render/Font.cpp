#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace vg {
namespace {

constexpr int kFirstTextureSize = 256;
constexpr int kLargestTexture = 4096;

int GlyphWidth(int size) { return std::max(1, static_cast<int>(std::ceil(size * 0.6f))); }
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

}  // namespace

Font::Font() : Font("Font") {}

Font::Font(std::string name) {
  SetName(std::move(name));
  m_texture = Object::New<Texture2D>(kFirstTextureSize, kFirstTextureSize, TextureFormat::Alpha8, false);
  m_texture->SetName(Object::name() + " Texture");
  // The glyph texture lives as long as the font, also when the font is kept across scene loads.
  Object::DontDestroyOnLoad(m_texture);
  m_ownTexture = m_texture;
}

void Font::OnObjectDestroyed() { Object::Destroy(m_ownTexture); }

const CharacterInfo* Font::FindFixed(char16_t character, int size, FontStyle style) const {
  for (const CharacterInfo& g : m_glyphs) {
    if (g.index == character && (g.size == 0 || g.size == size) && g.style == style) return &g;
  }
  return nullptr;
}

const Font::Placed* Font::FindPlaced(char16_t character, int size, FontStyle style) const {
  for (const Placed& p : m_placed) {
    if (p.index == character && p.size == size && p.style == style) return &p;
  }
  return nullptr;
}

void Font::RequestCharactersInTexture(std::u16string_view characters, int size, FontStyle style) {
  if (size < 0 || size > kMaxSize) {
    Debug::LogWarning(fmt::format("Font '{}': glyph size {} refused (0 to {})", name(), size, kMaxSize),
                      this);
    return;
  }
  if (!m_dynamic) return;
  if (size == 0) size = kDefaultSize;
  for (char16_t c : characters) {
    if (FindPlaced(c, size, style)) continue;
    if (!Place(c, size, style)) {
      Debug::LogWarning(fmt::format("Font '{}': no room for more glyphs at size {}", name(), size), this);
      return;
    }
  }
  m_texture->Apply(false);
}

bool Font::Place(char16_t character, int size, FontStyle style) {
  const int w = IsBlank(character) ? 0 : GlyphWidth(size);
  const int h = IsBlank(character) ? 0 : size;
  if (m_penX + w > m_texture->width()) {
    m_penX = 0;
    m_penY += m_rowHeight;
    m_rowHeight = 0;
  }
  while (m_penY + h > m_texture->height() || w > m_texture->width()) {
    if (!Grow()) return false;
  }
  m_placed.push_back(Placed{character, size, style, m_penX, m_penY, w, h});
  PaintGlyph(m_placed.back());
  m_penX += w;
  m_rowHeight = std::max(m_rowHeight, h);
  return true;
}

// Doubles the texture; glyphs keep their pixel places, so only their uv change.
bool Font::Grow() {
  const int size = m_texture->width() * 2;
  if (size > kLargestTexture) return false;
  const int old = m_texture->width();
  const std::vector<Color32> pixels = m_texture->GetPixels32();
  m_texture->Resize(size, size);
  for (int y = 0; y < old; ++y) {
    m_texture->SetPixels32(0, y, old, 1,
                           std::span<const Color32>(pixels).subspan(static_cast<std::size_t>(y * old),
                                                                    static_cast<std::size_t>(old)));
  }
  ++m_textureVersion;
  return true;
}

void Font::PaintGlyph(const Placed& glyph) {
  for (int y = 0; y < glyph.h; ++y) {
    for (int x = 0; x < glyph.w; ++x) {
      const bool margin = x == 0 || y == 0 || x == glyph.w - 1 || y == glyph.h - 1;
      m_texture->SetPixel(glyph.x + x, glyph.y + y, Color(1.0f, 1.0f, 1.0f, margin ? 0.0f : 1.0f));
    }
  }
}

void Font::FillInfo(const Placed& glyph, CharacterInfo& info) const {
  const float tw = static_cast<float>(m_texture->width());
  const float th = static_cast<float>(m_texture->height());
  info.index = glyph.index;
  info.size = glyph.size;
  info.style = glyph.style;
  info.uv = Rect(glyph.x / tw, (glyph.y + glyph.h) / th, glyph.w / tw, -glyph.h / th);
  info.vert = Rect(0.0f, 0.0f, static_cast<float>(glyph.w), static_cast<float>(-glyph.h));
  info.width = static_cast<float>(glyph.w > 0 ? glyph.w + 1 : GlyphWidth(glyph.size));
  info.flipped = false;
}

bool Font::GetCharacterInfo(char16_t character, CharacterInfo& info, int size, FontStyle style) const {
  if (size == 0) size = kDefaultSize;
  info = CharacterInfo{};
  if (!m_dynamic) {
    const CharacterInfo* fixed = FindFixed(character, size, style);
    if (fixed) info = *fixed;
    return fixed != nullptr;
  }
  const Placed* placed = FindPlaced(character, size, style);
  if (placed) FillInfo(*placed, info);
  return placed != nullptr;
}

bool Font::HasCharacter(char16_t character) const {
  if (!m_dynamic) {
    return std::any_of(m_glyphs.begin(), m_glyphs.end(),
                       [&](const CharacterInfo& g) { return g.index == character; });
  }
  return true;
}

void Font::SetCharacterInfo(std::vector<CharacterInfo> glyphs, const Ref<Texture2D>& texture) {
  m_dynamic = false;
  m_glyphs = std::move(glyphs);
  m_placed.clear();
  if (texture) m_texture = texture;
  ++m_textureVersion;
}

}  // namespace vg
