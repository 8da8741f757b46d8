#pragma once

#include "platform/core/callback.h"

namespace kickstand {

/// The tag of the centred hints, which an open window clears away so that none lies over it.
inline constexpr std::string_view kHintTag = "hint";

/// Sits on a window of the garage and tells when it comes and goes, whichever behaviour moved it.
class GarageWindow : public Behaviour {
public:
    explicit GarageWindow(bool besideBike = false) : isBesideBike(besideBike) {}

    /// It keeps to the right of the screen, and the view makes room for it.
    const bool isBesideBike;

    /// Raised in the frame in which the window moved, before that frame is drawn.
    Event<> onOpen, onClose;

    bool isOpen() const;
    void open();
    void close();

    void update() override { notice(); }
    void lateUpdate() override { notice(); }

private:
    void notice();
    void clearHints() const;

    bool wasOpen_ = false;
};

} // namespace kickstand
