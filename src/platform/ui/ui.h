#pragma once

#include "platform/render/overlay.h"
#include "platform/world.h"

namespace kickstand {

class Canvas;
class Fonts;
class Immediate;
class InputRouter;
class OverlayPainter;
class ScreenLayout;

/// A control as the player sees it.
struct ControlInfo {
    Object object;
    std::string caption; ///< Its first visible text, on one line.
    Vec2 point;          ///< Pixels: where a finger hits it, unless it is covered.
    bool disabled = false;
    bool covered = false;      ///< No finger reaches it as the screen stands.
    bool scrolledAway = false; ///< Covered, but only until `Ui::reveal` scrolls to it.
};

/// The screen interface: it gives the player's input to the widgets below each `Canvas`, and draws them.
class Ui {
public:
    explicit Ui(World& world);
    ~Ui();

    /// Whether that finger came down on the interface rather than on the scene behind it.
    bool isOnInterface(long finger) const;

    Immediate& immediate() { return *immediate_; }

    /// The controls on the screen and in the lists on it, in drawing order.
    std::vector<ControlInfo> controls();

    /// Scrolls the lists that an object is in, so that it can be seen.
    void reveal(Object object);

    /// Whether any widget on or below the object lies within the screen, covered or not.
    bool isOnScreen(Object object);

    void beginScene();
    void handleInput();
    void beginImmediate();
    const Overlay& overlay();

    Fonts& fonts();

private:
    friend class Canvas;
    friend class Immediate;
    friend class InputRouter;

    void fitCanvases();
    ScreenLayout layout();
    void paint();

    World& world_;
    std::vector<Canvas*> canvases_; ///< Drawn in the order they became live.
    Vec2 fittedSize_;
    std::unique_ptr<InputRouter> router_;
    std::unique_ptr<Immediate> immediate_;
    std::unique_ptr<Fonts> fonts_;
    Overlay overlay_;
};

} // namespace kickstand
