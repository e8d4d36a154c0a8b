#pragma once

#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace vg {

// An axis-aligned rectangle by its corner (x, y) and size. Width and height may be negative.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position_, Vector2 size_)
      : x(position_.x), y(position_.y), width(size_.x), height(size_.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // Moving one edge keeps the opposite edge where it is.
  constexpr void SetXMin(float value) {
    const float oldMax = xMax();
    x = value;
    width = oldMax - x;
  }
  constexpr void SetYMin(float value) {
    const float oldMax = yMax();
    y = value;
    height = oldMax - y;
  }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr void SetYMax(float value) { height = value - y; }

  constexpr Vector2 position() const { return {x, y}; }
  constexpr void SetPosition(Vector2 p) { x = p.x, y = p.y; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr void SetSize(Vector2 s) { width = s.x, height = s.y; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr void SetCenter(Vector2 c) { x = c.x - width / 2.0f, y = c.y - height / 2.0f; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr void SetMinMax(Vector2 mn, Vector2 mx) { *this = MinMaxRect(mn.x, mn.y, mx.x, mx.y); }
  constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
    x = newX, y = newY, width = newWidth, height = newHeight;
  }

  // Min edges inclusive, max edges exclusive.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  constexpr bool Contains(Vector3 p) const { return Contains(Vector2{p.x, p.y}); }
  // allowInverse also accepts rectangles with a negative width or height.
  constexpr bool Contains(Vector3 p, bool allowInverse) const {
    return allowInverse ? Ordered().Contains(p) : Contains(p);
  }
  // Open intervals: rectangles that only touch do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }
  constexpr bool Overlaps(const Rect& other, bool allowInverse) const {
    return allowInverse ? Ordered().Overlaps(other.Ordered()) : Overlaps(other);
  }

  static constexpr Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
    return {r.x + r.width * n.x, r.y + r.height * n.y};
  }
  static constexpr Vector2 PointToNormalized(const Rect& r, Vector2 p) {
    return {Mathf::InverseLerp(r.x, r.xMax(), p.x), Mathf::InverseLerp(r.y, r.yMax(), p.y)};
  }

  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

 private:
  constexpr Rect Ordered() const {
    Rect r = *this;
    if (r.width < 0.0f) r.x += r.width, r.width = -r.width;
    if (r.height < 0.0f) r.y += r.height, r.height = -r.height;
    return r;
  }
};

}  // namespace vg
