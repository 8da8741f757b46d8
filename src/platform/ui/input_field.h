#pragma once

#include "platform/ui/control.h"

namespace kickstand {

class Text;

struct InputFieldSettings {
    Vec2 size{400, 64};
    Ref<Text> label;    ///< Shows what is typed.
    Object placeholder; ///< Active while the field is empty.
    int maxLength = 24; ///< Characters that can be typed.
    Color caretColor;
};

/// One line of text that the player types. A tap gives it the keyboard; Enter, Escape or a tap elsewhere
/// ends the edit.
class InputField : public Control {
public:
    explicit InputField(const InputFieldSettings& settings) : Control(settings.size), settings_(settings) {}

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }

    /// Raises `onValueChanged` if it is a change.
    void setText(std::string_view text);

    void paint(OverlayPainter& painter) override;

private:
    friend class InputRouter;

    void type(std::string_view typed);
    void eraseLast();
    void showTail();

    InputFieldSettings settings_;
    std::string text_;
    bool focused_ = false;
};

} // namespace kickstand
