/*
 * Keeps a count between 1 and the limit, redraws it and its price after every step, and hands it
 * to `confirmed` together with the popup. Closing after a confirmation is left to that call.
 */
#include "ui/CountChooser.h"

#include "ui/Icons.h"

namespace vesk {
namespace {

class CountChooser : public Popup {
public:
    explicit CountChooser(CountChoice choice)
        : Popup("parts/count_chooser", choice.priority), choice_(std::move(choice)) {
        setControlsPriority(choice_.priority);
        closeOnTapBeside();
        setText("title", choice_.title);
        setText("prompt", choice_.prompt);
        setText("haveCaption", choice_.haveCaption);
        setNumber("havacount", choice_.have);
        if (choice_.icon != 0) showIcon(node("iconParent"), choice_.icon);
        show("priceNode", choice_.price != nullptr);

        onTap("reduce10", [this] { changeBy(-10); });
        onTap("reduce", [this] { changeBy(-1); });
        onTap("add", [this] { changeBy(1); });
        onTap("add10", [this] { changeBy(10); });
        onTap("sureBtn", [this] { choice_.confirmed(*this, count_); });
        // A step of zero draws the first count and its price.
        changeBy(0);
    }

private:
    void changeBy(int step) {
        // The lower bound is applied last, so even a limit of 0 leaves 1. With a limit of 12, a
        // count of 5 goes to 12 on +10.
        count_ = std::max<std::int64_t>(std::min(count_ + step, choice_.limit), 1);
        setNumber("buycount", count_);
        if (choice_.price) setNumber("money", choice_.price(count_));
    }

    CountChoice choice_;
    std::int64_t count_ = 1;
};

}  // namespace

Popup& showCountChooser(PopupOwner owner, CountChoice choice) {
    choice.confirmed = owner.bind(std::move(choice.confirmed));
    return owner.parent.add<CountChooser>(std::move(choice));
}

}  // namespace vesk
