#include "ui/RichText.h"

#include "engine/Button.h"
#include "engine/Label.h"

namespace vesk {
namespace {

// Sets pieces of text one after another, downwards from y = 0.
class Typesetter {
public:
    Typesetter(Node& page, const RichTextStyle& style) : page_(page), style_(style) {}

    void write(const TextRun& run) {
        const float unbroken = run.tapFunc ? textWidth(run.content, style_.fontSize) : style_.fontSize;
        if (x_ > 0 && x_ + unbroken > style_.width) breakLine();
        if (run.tapFunc) return place(makeLink(run));

        const auto lines = wrapText(run.content, style_.fontSize, style_.width, x_);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) breakLine();
            if (!lines[i].empty()) place(makeLabel(lines[i], run));
        }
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
    float x_ = 0, height_ = 0;
    int line_ = 0;
};

}  // namespace

std::unique_ptr<Node> createRichText(const std::vector<TextRun>& runs, const RichTextStyle& style) {
    auto text = std::make_unique<Node>();
    Node& page = text->add();
    Typesetter typesetter(page, style);
    for (const TextRun& run : runs) typesetter.write(run);
    page.setPosition(0, typesetter.height());
    text->setSize({style.width, typesetter.height()}).setAnchor(anchor::kTopLeft);
    return text;
}

}  // namespace vesk
