// A scenario with a second player on the same sandbox.
#pragma once

#include "engine/ScrollView.h"
#include "support/Scenario.h"

namespace vesk {

inline constexpr std::string_view kOtherUser = "阿青";

// Each tap is followed by time enough for a reply and a popup's opening.
inline void tapEach(Driver& driver, std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
        driver.tap(control);
        driver.wait(0.4);
    }
}

inline void tapInRow(Driver& driver, std::string_view landmark, std::string_view control) {
    driver.scrollTo(landmark);
    driver.tapBeside(landmark, control);
    driver.wait(0.4);
}

inline void fillIn(Driver& driver, std::string_view box, std::string_view text) {
    driver.tap(box);
    driver.type(text);
}

class SocialScenario : public Scenario {
protected:
    ~SocialScenario() override {
        if (other_) {
            EXPECT_THAT(other_->errors(), testing::IsEmpty());
        }
    }

    void visit(std::initializer_list<std::string_view> controls) { tapEach(*this, controls); }
    void write(std::string_view box, std::string_view text) { fillIn(*this, box, text); }
    std::size_t timesSent(std::string_view path) { return transport().requests(path).size(); }

    // The next request for the path reaches no handler, and leaves no notice in the way.
    void dropNext(std::string_view path) { transport().answer(path, {kHttpOk, R"({"key":"0"})"}); }

    // Puts a list at its end and pulls it far beyond. The wheel would ask for a page of its own at the end.
    void pullUp() {
        constexpr Vec2 kInTheList{100, 200};
        for (const SeenNode& seen : nodes()) {
            auto* list = dynamic_cast<ScrollView*>(seen.node);
            if (list && list->axis() == Axis::Vertical && list->hits(kInTheList)) list->setOffset(list->maxOffset());
        }
        drag({100, 70}, {100, 330});
        wait(0.5);
    }

    sandbox::Player& otherPlayer() { return sandbox().player(std::string(kOtherUser)); }

    // At the home screen, past the tutorial and old enough for a guild.
    Driver& logInOther() {
        otherPlayer().level = 30;
        otherPlayer().gold = 500;
        otherPlayer().money = 20000;
        otherPlayer().campaign = player().campaign;
        other_ = std::make_unique<Driver>(Driver::Setup{.sharesServerWith = this});
        other_->settings().user = kOtherUser;
        other_->logIn();
        return *other_;
    }

private:
    std::unique_ptr<Driver> other_;
};

}  // namespace vesk
