#pragma once

#include "platform/core/component.h"

namespace kickstand {

class Scene;

/// The units that always fit on the screen. A wider or taller screen has more, in one direction only.
inline constexpr Vec2 kCanvasSize{1280, 720};

/// The root of a screen interface. Its world position is the centre of the screen in pixels, y up.
///
/// An object that stands more than a screen's size beyond an edge is put away: it is neither drawn nor hit,
/// and nor is anything below it. (Inside a `ScrollView` each widget counts by itself.)
class Canvas : public Component {
public:
    /// A new root object with a canvas that already fits the screen.
    static Object create(Scene& scene, std::string_view name = "Canvas");

    /// Pixels to a unit, on a screen of that many pixels.
    static float scaleFor(Vec2 screenSize);

    void fitScreen();

private:
    void onEnable() override;
    void onDisable() override;
};

/// Places on the screen's border, each as a share of the way from its centre.
namespace edge {
inline constexpr Vec2 left{-1, 0};
inline constexpr Vec2 right{1, 0};
inline constexpr Vec2 top{0, 1};
inline constexpr Vec2 bottom{0, -1};
inline constexpr Vec2 topLeft{-1, 1};
inline constexpr Vec2 topRight{1, 1};
inline constexpr Vec2 bottomLeft{-1, -1};
inline constexpr Vec2 bottomRight{1, -1};
} // namespace edge

/// Keeps its object at an offset from an edge or corner of the screen, taking its parent for the centre.
/// It acts only when the screen changes size. A window that behaviours move is never anchored itself, but
/// its children may be.
class Anchor : public Component {
public:
    Anchor(Vec2 edge, Vec2 offset) : edge_(edge), offset_(offset) {}

    /// Anchors `object` and puts it in its place at once.
    static Object pin(Object object, Vec2 edge, Vec2 offset = {});

    void fitScreen();

private:
    void onEnable() override { fitScreen(); }

    Vec2 edge_;
    Vec2 offset_;
    Vec2 fitted_; ///< The screen size that the object was last placed for.
};

} // namespace kickstand
