/*
 * Plays the client with random touches, typed text and jumps of the clock, and gathers logged
 * errors and dead ends in a report. Each step first looks at the scene and checks for a
 * standstill, then types or touches, then lets time pass. Errors come in through the log
 * redirection while a driver call runs, so the report can grow in the middle of a step. With
 * faults on, a hook in the transport spoils replies before the client gets them. Touches, waits
 * and faults share one generator, so one more draw anywhere changes the play after it.
 */
#include "drive/Monkey.h"

#include <deque>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Text.h"
#include "drive/Driver.h"
#include "drive/ScriptedTransport.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "frame/Client.h"

namespace vesk {
namespace {

// It is a dead end when the same things take touches for this many steps, or when a scene cannot be left.
constexpr int kStepsOfStandstill = 400;
constexpr int kStepsInOneScene = 3000;
constexpr std::size_t kTouchesRemembered = 6;

// Reporting this is the right answer to a reply that the monkey has cut short.
constexpr std::string_view kCutReplyError = "the reply is not JSON";

constexpr const char* kTypedTexts[] = {
    "",
    " ",
    "1",
    "0",
    "-1",
    "123456",
    "99999999999999999999",
    "少侠",
    "镖局一号",
    "a&b=c;#%s{}$",
    "很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长的一句话",
};

// Puts a value of the wrong kind somewhere at or below this one.
void garble(Json& value, Random& random) {
    // With data that holds a list of rows with plain fields, data itself is replaced in 15 of 100
    // cases, the list in about 13 (0.85 * 0.15), and a field in about 61 (0.85 three times over).
    constexpr double kGoesDeeper = 0.85;
    if (value.size() > 0 && random.chance(kGoesDeeper)) {
        const std::size_t index = random.next() % value.size();
        return garble(value.isObject() ? value.editMembers()[index].second : value.editItems()[index], random);
    }
    // The pick does not look at the old value, so a number may also become -1, 0 or 1e18.
    const Json wrong[] = {Json(), "", "x", -1, 0, 1e18, Json::array(), Json::object()};
    value = random.pick(wrong);
}

// The order is the one in which an endpoint meets the faults. `kFaultKinds` has to stay last,
// because it serves as their number, 7.
enum Fault { Delay, Drop, Blank, Cut, Garble, Mistype, Hollow, kFaultKinds };

// Gives the frames by which the reply is late.
int spoil(HttpResponse& response, int fault, Random& random) {
    constexpr int kLongestDelay = 300, kServerError = 500;
    switch (fault) {
        case Delay: return random.between(1, kLongestDelay);
        case Drop: response = {random.chance(0.5) ? 0 : kServerError, ""}; return 0;
        case Blank: response.body.clear(); return 0;
        case Cut: response.body.resize(response.body.size() / 2); return 0;
    }
    // The remaining faults need the parsed envelope. A body that is not JSON counts as a null
    // value here, and the reply is written anew from it.
    Json envelope = Json::parse(response.body).value_or(Json());
    Json& data = envelope.member("data");
    if (fault == Garble) garble(data, random);
    if (fault == Hollow) data = Json::object();
    if (fault == Mistype) {
        // Swaps the two shapes: a field with elements becomes a string, and one without becomes a
        // list.
        for (auto& [name, value] : data.editMembers()) value = value.size() > 0 ? Json("x") : Json::array({"x"});
    }
    response.body = envelope.dump();
    return 0;
}

// Each endpoint meets every kind of fault in turn, in every other reply; after that, faults come at random.
class BadNetwork {
public:
    int operator()(const RequestUrl& request, HttpResponse& response, Random& random) {
        constexpr double kSpoiledShare = 0.15;
        // Counts from 0 for each path. Replies 0, 2, 4 up to 12 get faults 0 to 6, replies 1, 3 up
        // to 13 pass unchanged, and from reply 14 on chance decides.
        const int reply = replies_[request.path]++;
        if (reply < 2 * kFaultKinds) return reply % 2 == 0 ? spoil(response, reply / 2, random) : 0;
        return random.chance(kSpoiledShare) ? spoil(response, random.between(0, kFaultKinds - 1), random) : 0;
    }

private:
    std::map<std::string, int> replies_;
};

bool isList(const Node& node) {
    return node.kind() == "scroll" || node.kind() == "table";
}
bool isControl(const Node& node) {
    return node.kind() == "button" || node.kind() == "edit" || isList(node);
}

class Monkey {
public:
    Monkey(Driver& driver, bool faults) : driver_(driver), random_(driver.settings().seed) {
        // The sandbox reports its own faults only to the log, and the client's errors pass through there too.
        log::redirect([this, faults](log::Level level, std::string_view line) {
            // The whole line has to match, so the same error with anything added to it is still
            // noted.
            const bool expected = faults && line == kCutReplyError;
            if (level == log::Level::Error && !expected) note(std::string(line));
        });
        if (!faults) return;
        // The hook owns the network and with it the counts of replies, which therefore run on
        // through restarts as long as the hook stays in place.
        driver_.transport().tamper = [this, network = BadNetwork()](const RequestUrl& to, HttpResponse& reply) mutable {
            return network(to, reply, random_);
        };
    }

    // Both hooks hold `this`, so they have to go before the monkey does.
    ~Monkey() {
        driver_.transport().tamper = nullptr;
        log::redirect({});
    }

    MonkeyReport play(int steps) {
        for (step_ = 1; step_ <= steps; ++step_) {
            observe();
            act();
            letTimePass();
        }
        // This reads the transport's whole record, so requests sent before the first step count
        // too, unless they were forgotten.
        for (const RequestUrl& request : driver_.transport().requests()) report_.endpoints.insert(request.path);
        return report_;
    }

private:
    void note(const std::string& problem) {
        // Only the problem's own text is compared. The same error in another scene or after other
        // touches is not reported again.
        if (!knownProblems_.insert(problem).second) return;
        report_.problems.push_back(fmt::format("step {}, scene \"{}\", after {}: {}", step_, scene_,
                                               join({touches_.begin(), touches_.end()}, " > "), problem));
    }

    void observe() {
        if (driver_.client().isQuitting()) driver_.restart();
        // The right side is a reference that is read after the exchange, so this compares the old
        // scene with the new one.
        if (std::exchange(scene_, driver_.scene()) != scene_) sceneSince_ = step_;
        if (report_.scenes.insert(scene_).second) driver_.director().draw();

        // The scene's name leads the list, so a change of scene also restarts the count when both
        // scenes have listeners of the same names.
        std::string listeners = scene_;
        for (const Node* node : driver_.director().touches().order()) listeners += " " + node->name();
        if (std::exchange(listeners_, listeners) != listeners) listenersSince_ = step_;

        // If the listeners last changed at step 10, step 410 is the first to count as a dead end.
        if (step_ - listenersSince_ < kStepsOfStandstill && step_ - sceneSince_ < kStepsInOneScene) return;
        // The description reads the nodes of the running client, so it is made before the restart.
        // A dead end already known is not noted again, but still leads to a restart.
        note(fmt::format("a dead end in \"{}\"; {}", scene_, describe(driver_.nodes())));
        listenersSince_ = sceneSince_ = step_;
        driver_.restart();
    }

    // The enabled controls in view. A layer that takes touches is most often a backdrop, so `frontOnly` stops there.
    std::vector<SeenNode> controls(bool frontOnly) {
        std::set<const Node*> offered;
        for (const Node* node : driver_.director().touches().order()) {
            // A layer that only watches, such as the one that tells whether the spotlit control was used, hides
            // nothing behind it.
            if (frontOnly && !isControl(*node) && TouchDispatcher::swallows(*node)) break;
            if (isControl(*node)) offered.insert(node);
        }
        std::vector<SeenNode> found = driver_.nodes();
        // A control has to pass both tests: the dispatcher offers it, and a player can see it
        // enabled.
        std::erase_if(found, [&](const SeenNode& seen) { return !seen.enabled || !offered.contains(seen.node); });
        return found;
    }

    std::string nameOf(const SeenNode& control) const {
        const std::string& name = control.node->name();
        return name.empty() ? fmt::format("({} {})", control.node->kind(), control.text) : name;
    }

    // Of a few drawn at random, the one touched least so far: that leads deep into the screens.
    SeenNode choose(const std::vector<SeenNode>& candidates) {
        constexpr int kDraws = 3;
        // A control not met before starts at 0. The scene is part of the key, so buttons of the
        // same name in two scenes are counted apart.
        const auto visits = [this](const SeenNode& control) -> int& { return visits_[scene_ + nameOf(control)]; };
        const SeenNode* chosen = &random_.pick(candidates);
        for (int draw = 1; draw < kDraws; ++draw) {
            // Equal counts keep the earlier draw: of three controls touched 5, 2 and 2 times, the
            // second is chosen. The list must not be empty.
            if (const SeenNode& other = random_.pick(candidates); visits(other) < visits(*chosen)) chosen = &other;
        }
        ++visits(*chosen);
        return *chosen;
    }

    // Braces are evaluated from left to right, so x takes its random number before y.
    Vec2 pointIn(const Rect& box) { return {random_.real(box.x, box.right()), random_.real(box.y, box.top())}; }

    void remember(std::string touch) {
        touches_.push_back(std::move(touch));
        if (touches_.size() > kTouchesRemembered) touches_.pop_front();
    }

    void touchWithin(const Rect& box, const std::string& name) {
        const Vec2 point = pointIn(box);
        const bool drags = random_.chance(0.5);
        // Remembered before the driver acts, so that an error raised by this touch is reported
        // with it.
        remember(fmt::format("{} {} at {:.0f} {:.0f}", drags ? "drag" : "tap", name, point.x, point.y));
        drags ? driver_.drag(point, pointIn(box), random_.real(0.05f, 0.4f)) : driver_.tap(point);
    }

    void act() {
        constexpr double kTypes = 0.8, kAimless = 0.12, kStaysInFront = 0.9;
        // In the other fifth of the cases it goes on to touch something, so a focused box does not
        // hold it.
        if (driver_.director().focusedEditBox() && random_.chance(kTypes)) {
            const char* text = random_.pick(kTypedTexts);
            remember(fmt::format("type \"{}\"", text));
            return driver_.type(text);
        }

        std::vector<SeenNode> candidates = controls(random_.chance(kStaysInFront));
        // A backdrop may leave nothing in front, and then the controls behind it are tried too.
        if (candidates.empty()) candidates = controls(false);
        if (candidates.empty() || random_.chance(kAimless)) {
            return touchWithin({0, 0, windowSize().width, windowSize().height}, "screen");
        }
        const SeenNode control = choose(candidates);
        // A list is touched at random points, because a tap at its centre would not scroll it.
        if (isList(*control.node)) return touchWithin(control.box, nameOf(control));
        remember(nameOf(control));
        driver_.tap(control.touchPoint);
    }

    void letTimePass() {
        constexpr double kHurries = 0.15, kWalksAway = 0.002;
        constexpr int kLongestAbsence = 12 * kSecondsPerHour;
        if (random_.chance(kWalksAway)) driver_.clock().advanceSeconds(random_.between(1, kLongestAbsence));
        // Without the wait, the next touch follows with no time between, as from a hasty player.
        if (!random_.chance(kHurries)) driver_.wait(random_.real(0.1f, 1.2f));
    }

    Driver& driver_;
    Random random_;
    MonkeyReport report_;
    std::set<std::string> knownProblems_;
    std::map<std::string, int> visits_;
    std::deque<std::string> touches_;
    std::string scene_, listeners_;
    int step_ = 0, sceneSince_ = 0, listenersSince_ = 0;
};

}  // namespace

MonkeyReport playAtRandom(Driver& driver, int steps, bool faults) {
    return Monkey(driver, faults).play(steps);
}

}  // namespace vesk
