// Small behaviours for menus and displays. None of them touches the saved game.
#pragma once

#include "platform/core/callback.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kickstand {

/// Spins its object every physics step.
class MenAndWomenAutoRotate : public Behaviour {
public:
    Vec3 rotation; ///< Degrees a second as set, and degrees a step once started.

    void start() override { rotation *= deltaTime(); }
    void fixedUpdate() override { object().rotate(rotation); }
};

/// A turntable.
class renderpyoritys : public Behaviour {
public:
    bool pyorii = false; ///< Turning.

    void update() override;
};

/// Keeps its raw image showing what the one on "renderimage" shows.
class RTtest : public Behaviour {
public:
    float refresh = 1; ///< Seconds.

    void start() override;
    void SimulateRenderTexure();
};

/// A round gauge that fills up by itself, with its percentage in a text.
class RadialFill : public Behaviour {
public:
    Ref<Image> fillImage;
    Ref<Text> displayText;
    float maxValue = 2;
    float minValue = 0;

    void start() override { setCurrentValue(0); }
    void update() override;

    float CurrentValue() const { return currentValue; }
    virtual void setCurrentValue(float value);

private:
    float currentValue = 0;
};

/// A round gauge that starts again each time it is full.
class RadialProgress : public RadialFill {
public:
    Event<> onProgressComplete;

    void start() override { onProgressComplete.add(*this, &RadialProgress::OnProgressComplete); }
    void update() override;
    void setCurrentValue(float value) override;

private:
    void OnProgressComplete();
};

/// A page of a `UIManager`.
class UIScreen : public Behaviour {
public:
    void SetActive(bool active) { object().setActive(active); }
};

/// Shows one of the pages below it at a time.
class UIManager : public Behaviour {
public:
    std::vector<Ref<UIScreen>> screens;

    void awake() override;

    /// A number past either end wraps round to the other.
    int ScreenID() const { return _screenID; }
    void setScreenID(int id);

    void OnClickLeftRight(bool right) { setScreenID(_screenID + (right ? 1 : -1)); }

private:
    int _screenID = 0;
};

class IgnoreUiRaycastWhenInactive : public Behaviour, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const { return object().activeInHierarchy(); }

private:
    bool acceptsTouch(Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }
};

/// Shows one of its first two children, by chance.
class showmopot : public Behaviour {
public:
    void start() override { object().child(random().integer(0, 2)).setActive(true); }
};

class Main : public Behaviour {};
class selectbikenyt : public Behaviour {};

class renderiitietoo : public Behaviour {
public:
    void checkmenow() {}
};

/// Pictures of the screen.
struct RenderTextureFree {
    static Texture Capture(World& world);

    /// The pixels of `rect`, with `destX` empty columns on their left and `destY` empty rows below them.
    static Texture Capture(World& world, Rect rect, int destX, int destY);
};

} // namespace kickstand
