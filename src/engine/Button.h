// A push button: three state sprites and a caption. Its own children show in every state and shrink with a press.
#pragma once

#include <array>

#include "engine/Node.h"

namespace vesk {

class Label;
class Sprite;

class Button : public Node {
public:
    enum class State { Normal, Pressed, Disabled };
    enum class Event { Down, DragOff, DragBack, UpInside, UpOutside, Cancel };

    // Anchored at its centre, and as large as its picture until it is given a size. Without one it is a touch area.
    explicit Button(std::string_view picture = {});

    // Uses the pictures NAME_pressed and NAME_disabled where they exist.
    Button& setPicture(std::string_view name);
    Button& setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled);
    // What is added to a state's sprite shows in that state only.
    Sprite& sprite(State state) const { return *sprites_[static_cast<int>(state)]; }

    Button& setText(std::string text);
    std::string text() const;
    Label& caption();
    Button& setCaptionColors(Color normal, Color disabled);
    Button& setPressedScale(float scale);  // 0.9 unless set; 1 is no press look
    float pressedScale() const { return pressedScale_; }

    bool isEnabled() const { return enabled_; }
    Button& setEnabled(bool enabled);

    // A later callback for the same event replaces the earlier one.
    Button& on(Event event, Callback callback);
    Button& onTap(Callback callback) { return on(Event::UpInside, std::move(callback)); }
    bool hasListener() const;

    std::string_view kind() const override { return "button"; }

private:
    TouchRole touchRole() const override { return TouchRole::Control; }
    void resized() override;
    bool pressAt(Vec2 point);
    void dragTo(Vec2 point);
    void release(Event event);
    void showState();
    void fire(Event event);

    std::array<Handle<Sprite>, 3> sprites_;
    std::array<Callback, 6> callbacks_;
    Handle<Label> caption_;
    Color captionColor_, disabledCaptionColor_{200, 200, 200};
    float pressedScale_ = 0.9f;
    bool enabled_ = true, pressed_ = false, followsPicture_ = true;
};

}  // namespace vesk
