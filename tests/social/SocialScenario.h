// A scenario with a second player on the same sandbox.
#pragma once

#include "engine/ScrollView.h"
#include "support/Scenario.h"

namespace vesk {

inline constexpr std::string_view kOtherUser = "阿青";

class SocialScenario : public Scenario {
protected:
    ~SocialScenario() override {
        if (other_) {
            EXPECT_THAT(other_->errors(), testing::IsEmpty());
        }
    }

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
        settle();
    }

    sandbox::Player& otherPlayer() { return sandbox().player(std::string(kOtherUser)); }

    // At the home screen, past the tutorial and old enough for a guild.
    TestDriver& logInOther() {
        otherPlayer().level = 30;
        otherPlayer().gold = 500;
        otherPlayer().money = 20000;
        otherPlayer().campaign = player().campaign;
        other_ = std::make_unique<TestDriver>(Driver::Setup{.sharesServerWith = this});
        other_->settings().user = kOtherUser;
        other_->logIn();
        return *other_;
    }

private:
    std::unique_ptr<TestDriver> other_;
};

}  // namespace vesk
