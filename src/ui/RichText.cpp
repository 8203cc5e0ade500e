#include "ui/RichText.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace vesk {
namespace {

// The characters of a run as the wrapping reads them: tabs as blanks, other control characters but line breaks gone.
std::u32string wrappedCharacters(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t c) { return c < ' ' && c != '\n'; });
    return characters;
}

// Sets pieces of text one after another, downwards from y = 0. Runs of text that follow each other wrap as one, so
// that a line breaks between them only where it would break in one text, as between a figure and its unit.
class Typesetter {
public:
    Typesetter(Node& page, const RichTextStyle& style) : page_(page), style_(style) {}

    void write(const TextRun& run) {
        if (!run.tapFunc) return flowing_.push_back(&run);
        flush();
        if (x_ > 0 && x_ + textWidth(run.content, style_.fontSize) > style_.width) breakLine();
        place(makeLink(run));
    }

    // Sets the runs of text written since the last link.
    void flush() {
        if (flowing_.empty()) return;
        std::u32string text;
        std::vector<std::size_t> ends;  // where each run's characters end in `text`
        for (const TextRun* run : flowing_) ends.push_back((text += wrappedCharacters(run->content)).size());
        if (x_ > 0 && x_ + style_.fontSize > style_.width) breakLine();

        std::size_t at = 0, run = 0;
        const std::vector<std::string> lines = wrapText(encodeUtf8(text), style_.fontSize, style_.width, x_);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) breakLine();
            for (const std::size_t end = at + decodeUtf8(lines[i]).size(); at < end;) {
                while (ends[run] <= at) ++run;
                const std::size_t pieceEnd = std::min(end, ends[run]);
                place(makeLabel(encodeUtf8(std::u32string_view(text).substr(at, pieceEnd - at)), *flowing_[run]));
                at = pieceEnd;
            }
            if (at < text.size() && text[at] == U'\n') ++at;  // the end of a paragraph
        }
        flowing_.clear();
    }

    float height() const { return height_; }

private:
    std::unique_ptr<Node> makeLabel(const std::string& text, const TextRun& run) const {
        auto label = std::make_unique<Label>(text, style_.fontSize);
        label->setOutline(run.outline).setColor(run.color).setAnchor(anchor::kBottomLeft);
        return label;
    }

    std::unique_ptr<Node> makeLink(const TextRun& run) const {
        auto link = std::make_unique<Button>();
        link->setSize(link->addChild(makeLabel(run.content, run)).size());
        link->onTap(run.tapFunc).setTouchPriority(style_.priority).setAnchor(anchor::kBottomLeft);
        return link;
    }

    void place(std::unique_ptr<Node> piece) {
        height_ = static_cast<float>(line_ + 1) * style_.fontSize * kLineSpacing;
        x_ += page_.addChild(std::move(piece)).setPosition(x_, -height_).size().width;
    }

    void breakLine() {
        x_ = 0;
        ++line_;
    }

    Node& page_;
    const RichTextStyle& style_;
    std::vector<const TextRun*> flowing_;
    float x_ = 0, height_ = 0;
    int line_ = 0;
};

}  // namespace

std::unique_ptr<Node> createRichText(const std::vector<TextRun>& runs, const RichTextStyle& style) {
    auto text = std::make_unique<Node>();
    Node& page = text->add();
    Typesetter typesetter(page, style);
    for (const TextRun& run : runs) typesetter.write(run);
    typesetter.flush();
    page.setPosition(0, typesetter.height());
    text->setSize({style.width, typesetter.height()}).setAnchor(anchor::kTopLeft);
    return text;
}

}  // namespace vesk
