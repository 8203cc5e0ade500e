/*
 * Edits one line of text held as code points, so that `caretIndex_` counts characters, not bytes.
 * Typed text, IME text and keys change `content_`, `composition_` and the caret, then `refresh`
 * rebuilds label and caret from them, and events fire last. Focus belongs to the director: the box
 * asks it for a change, and it answers through `setFocused`.
 */
#include "engine/EditBox.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Action.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace vesk {
namespace {

constexpr float kPadding = 6, kCaretWidth = 1, kPlaceholderOpacity = 0.5f;
constexpr double kBlinkSeconds = 0.5;
constexpr char32_t kMask = U'•';

}  // namespace

EditBox::EditBox(std::string_view background)
    : background_(add<Sprite>(background)), window_(add().setClips(true)), label_(window_->add<Label>("", 11)) {
    label_->setAnchor(anchor::kLeft);
    caret_ = window_->add<ColorLayer>(textColor_, Size{}).setAnchor(anchor::kLeft);
    // Steps without duration make a hard blink: half a second on, half a second off.
    caret_->run(act::forever(
        act::sequence({act::fadeTo(0, 255), act::delay(kBlinkSeconds), act::fadeTo(0, 0), act::delay(kBlinkSeconds)})));
    // The size comes after the children are made, because `resized` and `refresh` use them all.
    setAnchor(anchor::kCentre).setSize(background_->size());
    setTouchHandler({
        .priority = kMenuPriority,
        .began = [this](const Touch& touch) { return enabled_ && hits(touch.position); },
        .ended =
            [this](const Touch& touch) {
                if (hits(touch.position)) director().focus(this);
            },
    });
}

std::string EditBox::text() const {
    return encodeUtf8(content_);
}
std::string EditBox::shownText() const {
    return label_->text();
}

EditBox& EditBox::setText(std::string_view text) {
    // Text set by the program is neither cut to the maximum length nor reported as `Changed`; both
    // apply to `insert`.
    content_ = decodeUtf8(text);
    composition_.clear();
    caretIndex_ = content_.size();
    refresh();
    return *this;
}

EditBox& EditBox::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    refresh();
    return *this;
}
EditBox& EditBox::setMaxLength(std::size_t characters) {
    maxLength_ = characters;
    return *this;
}
EditBox& EditBox::setMasked(bool masked) {
    masked_ = masked;
    refresh();
    return *this;
}

EditBox& EditBox::setFont(float size, Color color) {
    label_->setFontSize(size);
    textColor_ = color;
    refresh();
    return *this;
}

EditBox& EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    // The box still fires `Ended`, since the director takes the focus away through `setFocused`.
    if (!enabled && focused_) director().focus(nullptr);
    return *this;
}

EditBox& EditBox::on(Event event, Callback callback) {
    callbacks_[static_cast<int>(event)] = std::move(callback);
    return *this;
}

void EditBox::insert(std::string_view typedOrPasted) {
    constexpr std::size_t kLongestWithoutLimit = 500;
    std::u32string typed = decodeUtf8(typedOrPasted);
    // Drops control characters, so a pasted line break or tab vanishes and the text stays one
    // line.
    std::erase_if(typed, [](char32_t c) { return c < ' ' || c == 0x7F; });
    const std::size_t limit = maxLength_ > 0 ? maxLength_ : kLongestWithoutLimit;
    // With a limit of 10 and 8 characters present, a paste of 5 keeps its first 2. The inner `min`
    // matters when `setText` has put in 12: the room is then 0 instead of wrapping round to a huge
    // unsigned number.
    typed.resize(std::min(typed.size(), limit - std::min(limit, content_.size())));

    content_.insert(caretIndex_, typed);
    caretIndex_ += typed.size();
    // Committed text takes the place of the unfinished text, which would otherwise show beside it.
    composition_.clear();
    refresh();
    if (!typed.empty()) fire(Event::Changed);
}

void EditBox::compose(std::string_view unfinished) {
    // Unfinished text stays out of `content_`, so `text()` doesn't include it and no `Changed`
    // fires. An empty string ends the composition.
    composition_ = decodeUtf8(unfinished);
    refresh();
}

void EditBox::press(Key key) {
    if (!composition_.empty()) return;  // the keys belong to the IME
    const std::size_t lengthBefore = content_.size();
    switch (key) {
        case Key::Backspace:
            if (caretIndex_ > 0) content_.erase(--caretIndex_, 1);
            break;
        // At the end of the text this erases nothing, as the index may equal the length.
        case Key::Delete: content_.erase(caretIndex_, 1); break;
        case Key::Left: caretIndex_ -= caretIndex_ > 0; break;
        case Key::Right: caretIndex_ += caretIndex_ < content_.size(); break;
        case Key::Home: caretIndex_ = 0; break;
        case Key::End: caretIndex_ = content_.size(); break;
        case Key::Return: fire(Event::Return); [[fallthrough]];
        case Key::Escape:
            // The `Return` callback may already have moved the focus, say to the next box, which
            // must then keep it.
            if (director().focusedEditBox() == this) director().focus(nullptr);
            return;
    }
    refresh();
    if (content_.size() != lengthBefore) fire(Event::Changed);
}

void EditBox::resized() {
    background_->setSize(size()).setPosition(size().centre());
    window_->setSize({size().width - 2 * kPadding, size().height}).setPosition(kPadding, 0);
    refresh();
}

void EditBox::setFocused(bool focused) {
    focused_ = focused;
    // Unfinished IME text is dropped both on gaining and on losing the focus, and the caret goes
    // to the end, wherever the touch was.
    composition_.clear();
    caretIndex_ = content_.size();
    refresh();
    fire(focused ? Event::Began : Event::Ended);
}

void EditBox::refresh() {
    std::u32string shown = std::u32string(content_).insert(caretIndex_, composition_);
    // Masking comes before measuring, so the caret is placed by the width of the mask characters.
    // The placeholder is never masked.
    if (masked_) std::ranges::fill(shown, kMask);
    label_->setText(shown.empty() ? placeholder_ : encodeUtf8(shown));
    label_->setColor(shown.empty() ? faded(textColor_, kPlaceholderOpacity) : textColor_);

    // Long text slides left to keep the caret in view.
    const float caretX = textWidth(encodeUtf8(shown.substr(0, caretIndex_ + composition_.size())), label_->fontSize());
    // In a window 100 wide, a caret at 130 gives a slide of -31, so it is drawn at 99, just
    // inside. Text that fits gives 0, and without the focus the start of the text shows.
    const float slide = focused_ ? std::min(0.f, window_->size().width - caretX - kCaretWidth) : 0;
    label_->setPosition(slide, size().height / 2);
    caret_->setSize({kCaretWidth, label_->size().height}).setPosition(slide + caretX, size().height / 2);
    caret_->setColor(textColor_).setVisible(focused_);
}

void EditBox::fire(Event event) {
    const Callback callback = callbacks_[static_cast<int>(event)];  // a copy: it may replace itself
    director().guard(callback);
}

}  // namespace vesk
