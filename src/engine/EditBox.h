// A single-line text field, anchored at its centre. A tap gives it the focus; a touch elsewhere takes it away.
#pragma once

#include "engine/Backend.h"
#include "engine/Node.h"

namespace vesk {

class Label;
class Sprite;

class EditBox : public Node {
public:
    // Return is followed by Ended. Ended comes whenever the editing ends, and is the moment to take the text.
    enum class Event { Began, Changed, Return, Ended };

    explicit EditBox(std::string_view background = {});

    std::string text() const;
    std::string shownText() const;  // masked, or the placeholder while it is empty
    EditBox& setText(std::string_view text);
    EditBox& setPlaceholder(std::string text);
    EditBox& setMaxLength(std::size_t characters);  // 0 is no limit
    EditBox& setMasked(bool masked);
    EditBox& setFont(float size, Color color);
    EditBox& setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    EditBox& on(Event event, Callback callback);

    // From the keyboard, while the box has the focus.
    void insert(std::string_view typedOrPasted);
    void compose(std::string_view unfinished);  // the IME's text, shown at the caret but not yet part of the content
    void press(Key key);

    std::string_view kind() const override { return "edit"; }

private:
    friend class Director;

    TouchRole touchRole() const override { return TouchRole::Control; }
    void resized() override;
    void setFocused(bool focused);
    void refresh();
    void fire(Event event);

    Handle<Sprite> background_;
    Handle<Node> window_, caret_;
    Handle<Label> label_;
    Callback callbacks_[4];
    std::u32string content_, composition_;
    std::string placeholder_;
    std::size_t caretIndex_ = 0, maxLength_ = 0;
    Color textColor_ = kBlack;
    bool masked_ = false, focused_ = false, enabled_ = true;
};

}  // namespace vesk
