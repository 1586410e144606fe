#pragma once

#include <cmath>
#include <numbers>

namespace engine {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

// The constructors below take any numbers, since layouts mix whole and fractional pixels freely.

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(auto px, auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    /// The zero vector stays zero.
    Vec2 normalized() const {
        const float size = length();
        return size > 0 ? *this / size : Vec2{};
    }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
constexpr float lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// In the scene (x, y) is the lower-left corner; inside a picture it is the upper-left one.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(auto px, auto py, auto w, auto h)
        : x(static_cast<float>(px)),
          y(static_cast<float>(py)),
          width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    constexpr explicit Rect(Size size) : width(size.width), height(size.height) {}

    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool operator==(const Rect&) const = default;

    Rect intersection(const Rect& other) const;
};

/// Maps p to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Affine of(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse; it answers with one that maps everything far away.
    Affine inverse() const;

    /// `inner` is applied first.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

}  // namespace engine
