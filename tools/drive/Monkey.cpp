#include "drive/Monkey.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Text.h"
#include "drive/Driver.h"
#include "drive/ScriptedChannel.h"
#include "drive/ScriptedTransport.h"
#include "engine/TouchDispatcher.h"
#include "frame/Client.h"

namespace vesk {
namespace {

constexpr int kStepsToDeadEnd = 400;
constexpr std::size_t kStepsRemembered = 8;
constexpr std::string_view kGarbledReplyError = "the reply is not JSON";
constexpr const char* kThingsToType[] = {"", "镖", "路过的少侠", "123456", "XS888", "a&b=c#; %d", "color#;#"};

// Takes one value somewhere in the tree away, or gives it another kind.
void garble(Json& value, Random& random) {
    const int size = static_cast<int>(value.size());
    if (size > 0 && random.chance(0.8)) {
        const int index = random.between(0, size - 1);
        return garble(value.isArray() ? value.editItems()[index] : value.editMembers()[index].second, random);
    }
    const Json junk[] = {Json(), "", "null", "junk", -1, 0, 99999, 4e18, true, Json::array(), Json::object()};
    value = random.pick(junk);
}

// Gives the frames by which to delay the reply.
int spoil(HttpResponse& response, Random& random) {
    switch (random.between(0, 39)) {
        case 0: response = {}; break;
        case 1: response.body = " "; break;
        case 2: response.body.resize(response.body.size() / 2); break;
        case 3:
        case 4: return random.between(1, 200);
        case 5:
        case 6:
        case 7:
        case 8:
            if (auto envelope = Json::parse(response.body)) {
                for (int times = random.between(1, 4); times > 0; --times) garble(envelope->member("data"), random);
                response.body = envelope->dump();
            }
            break;
        default: break;
    }
    return 0;
}

class Monkey {
public:
    Monkey(Driver& driver, bool faults) : driver_(driver), random_(driver.settings().seed), faults_(faults) {
        if (!faults) return;
        driver.transport().tamper = [this](const RequestUrl&, HttpResponse& reply) { return spoil(reply, random_); };
    }
    ~Monkey() { driver_.transport().tamper = nullptr; }

    MonkeyReport play(int steps) {
        for (step_ = 0; step_ < steps; ++step_) {
            act();
            driver_.wait(random_.chance(0.15) ? 1.5 : 0.25);
            if (random_.chance(0.001)) driver_.clock().advanceSeconds(random_.between(1, kSecondsPerDay));
            takeStock();
        }
        return std::move(report_);
    }

private:
    Vec2 anywhere() { return {random_.real(0, windowSize().width), random_.real(0, windowSize().height)}; }

    void act() {
        if (driver_.director().focusedEditBox()) return driver_.type(random_.pick(kThingsToType));
        if (random_.chance(0.1)) {
            remember("a drag");
            const Vec2 from = anywhere();
            return driver_.drag(from, anywhere(), 0.1);
        }
        const std::vector<SeenNode> controls = reachableControls();
        if (controls.empty() || random_.chance(0.15)) {
            remember("a stray tap");
            return driver_.tap(anywhere());
        }
        // The less used of two, which leads off the beaten track.
        const auto uses = [this](const SeenNode& control) -> int& {
            return taps_[driver_.scene() + control.node->name()];
        };
        const SeenNode &one = random_.pick(controls), &other = random_.pick(controls);
        const SeenNode& chosen = uses(one) <= uses(other) ? one : other;
        ++uses(chosen);
        remember(chosen.node->name() + chosen.text);
        driver_.tap(chosen.touchPoint);
    }

    // Mostly those before the first layer, which is usually a backdrop that hides the rest.
    std::vector<SeenNode> reachableControls() {
        const bool looksBehindLayers = random_.chance(0.1);
        std::set<const Node*> reachable;
        for (const Node* node : driver_.director().touches().order()) {
            const bool isList = node->kind() == "scroll" || node->kind() == "table";
            if (node->kind() == "button" || node->kind() == "edit") {
                reachable.insert(node);
            } else if (!isList && !looksBehindLayers) {
                break;
            }
        }
        std::vector<SeenNode> controls = driver_.nodes();
        std::erase_if(controls, [&](const SeenNode& seen) { return !seen.enabled || !reachable.contains(seen.node); });
        return controls;
    }

    void remember(const std::string& what) {
        lastSteps_.push_back(fmt::format("{}: {}", driver_.scene(), what));
        if (lastSteps_.size() > kStepsRemembered) lastSteps_.erase(lastSteps_.begin());
    }

    void complain(const std::string& problem) {
        if (!known_.insert(problem).second) return;
        report_.problems.push_back(fmt::format("step {}: {} (after {})", step_, problem, join(lastSteps_, ", ")));
    }

    void takeStock() {
        report_.scenes.insert(driver_.scene());
        for (const RequestUrl& request : driver_.transport().requests()) report_.endpoints.insert(request.path);
        driver_.transport().forgetRequests();
        driver_.channel().sent.clear();
        driver_.sounds().played.clear();
        for (const std::string& error : std::exchange(driver_.errors(), {})) {
            if (!faults_ || error != kGarbledReplyError) complain(error);
        }

        stepsInScene_ = driver_.scene() == std::exchange(lastScene_, driver_.scene()) ? stepsInScene_ + 1 : 0;
        if (stepsInScene_ == kStepsToDeadEnd) complain("a dead end; " + describe(driver_.nodes()));
        if (stepsInScene_ == kStepsToDeadEnd || driver_.client().isQuitting()) driver_.restart();
    }

    Driver& driver_;
    Random random_;
    bool faults_;
    MonkeyReport report_;
    std::map<std::string, int> taps_;
    std::set<std::string> known_;
    std::vector<std::string> lastSteps_;
    std::string lastScene_;
    int step_ = 0, stepsInScene_ = 0;
};

}  // namespace

MonkeyReport playAtRandom(Driver& driver, int steps, bool faults) {
    return Monkey(driver, faults).play(steps);
}

}  // namespace vesk
