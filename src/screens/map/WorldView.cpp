/*
 * Shows a world's picture with its stage icons, which the player drags or flings up and down. The
 * constructor places icons as far as the first stage without stars and then picks the starting
 * height. Drags and the fling timer both move the map through moveTo(), which holds it within its
 * ends. The height that a fling reaches is kept in the campaign state for the next view of the
 * same world.
 */
#include "screens/map/WorldView.h"

#include "base/Text.h"
#include "ui/Icons.h"
#include "ui/Tutorial.h"

namespace vesk::campaign {
namespace {

constexpr float kMapScale = 0.5f;
constexpr float kHalfMapHeight = 1440 * kMapScale / 2;
constexpr std::size_t kMostIcons = 100;
constexpr double kFlingStepSeconds = 0.03;
constexpr float kFlingFriction = 0.5f;

// In the map's own units, from its centre.
std::vector<Vec2> iconPlacesOf(const ConfigRow& world) {
    std::vector<Vec2> places;
    for (const std::string& pair : split_string(world.text("iconPositions"), ";")) {
        const auto coordinate = [](std::string_view text) { return static_cast<float>(parseNumber(text).value_or(0)); };
        const std::size_t cut = pair.find('_');
        // "120_-340" gives (120, -340), and a part that is not a number counts as 0.
        places.push_back({coordinate(pair.substr(0, cut)), coordinate(pair.substr(cut + 1))});
    }
    return places;
}

}  // namespace

WorldView::WorldView(const ConfigRow& world, bool isOpenNewLevel, StageTapped tapped) {
    CampaignState& state = campaignState();
    const std::int64_t worldId = world.integer("id");
    // Stores this world as the last one and, if it is a different one, drops the height remembered
    // for the other map.
    if (std::exchange(state.lastWorld, worldId) != worldId) state.mapHeight.reset();
    setName("mapRoot");
    addPicture(world.text("mapBgImage"));

    const auto stages = stagesOf(worldId);
    const auto places = iconPlacesOf(world);
    Vec2 lastPlace;
    // A stage without a place, or a place without a stage, gets no icon.
    for (std::size_t i = 0; i < std::min({stages.size(), places.size(), kMostIcons}); ++i) {
        lastPlace = places[i];
        Layout& icon = addIcon(*stages[i], lastPlace, tapped);
        // Stages with stars are passed over; the first one without any is the last to get an icon,
        // as the loop breaks there.
        if (starsOf(*stages[i]) > 0) {
            icon.play("on2");
            continue;
        }
        const bool arrives = isOpenNewLevel && global().helpStep < 0;
        icon.play(arrives ? "in" : "on");
        // Forgets the old height, so that the view starts from the newly opened stage.
        if (arrives) state.mapHeight.reset();
        break;
    }
    // A remembered place may hide the stage that the guide is about to point at.
    const float initial = windowSize().height / 2 - lastPlace.y;
    moveTo(global().helpChapter > 0 && isOpenNewLevel ? initial : state.mapHeight.value_or(initial));
    followTouches();
}

Button* WorldView::iconOf(int number) const {
    // Numbers count from 1. One beyond the icons placed so far gives null.
    return number <= std::ssize(icons_) ? icons_[number - 1].get() : nullptr;
}

void WorldView::addPicture(const std::string& name) {
    if (name.ends_with(".png")) {
        add<Sprite>(name, kMapScale);
    } else {
        add<Layout>(name).setScale(kMapScale);
    }
}

Layout& WorldView::addIcon(const ConfigRow& stage, Vec2 place, const StageTapped& tapped) {
    View& icon = add<View>("map/ui_p3_04");
    icon.setPosition(place * kMapScale);
    showStageHead(icon, stage);
    showStars(icon.node("starParent"), starsOf(stage),
              {.places = static_cast<int>(stage.integer("difficulty")), .anchor = anchor::kCentre});
    // `tapped` is copied, since the handler outlasts the constructor's argument, while the stage
    // stays a reference to its config row.
    const auto choose = [this, &stage, tapped] {
        clearHelpResource();
        // Halts the map before the stage is opened. The map's own handler does not swallow
        // touches, so the same touch may have set it moving.
        flinging_ = hasMoved_ = false;
        speed_ = 0;
        tapped(stage);
    };
    Button& button = icon.onTap("onReadyGame", choose, "common_dianjituitu.mp3");
    button.setTag(static_cast<int>(stage.integer("levelId")));
    icons_.emplace_back(button);
    return icon;
}

TalkBackdrop::InView WorldView::inView() const {
    TalkBackdrop::InView inView;
    for (const Handle<Button>& icon : icons_) {
        // Handles may be empty, so this test must come before the icon is used.
        if (!icon || !icon->isShown()) continue;
        const Node& stage = *icon->parent();
        inView.texts.push_back(stage.findDescendant("namePlaque")->worldBox());
        for (const Node* star : stage.findDescendant("starParent")->children())
            inView.texts.push_back(star->worldBox());
        inView.pictures.push_back(icon->worldBox());
    }
    return inView;
}

void WorldView::followTouches() {
    // Flings only if the last move had a distance, since hasMoved_ is set anew by each one.
    const auto release = [this](const Touch&) { flinging_ = hasMoved_; };
    setTouchHandler({
        .swallows = false,
        .began =
            [this](const Touch&) {
                grabbedAt_ = position().y;
                speed_ = 0;
                flinging_ = hasMoved_ = false;
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                // Set before moveTo(), which clears the speed when the drag runs into an end.
                speed_ = touch.delta().y;
                hasMoved_ = touch.delta() != Vec2{};
                // Reckoned from where the touch began: grabbed at 300 with 25 of travel, the map
                // goes to 325.
                moveTo(grabbedAt_ + touch.travel().y);
            },
        .ended = release,
        .cancelled = release,
    });
    every(kFlingStepSeconds, [this] { onScrollMap(); });
}

void WorldView::onScrollMap() {
    if (!flinging_) return;
    // Slows by 0.5 a step and keeps the direction: -3.2 becomes -2.7. A speed of 10 runs out after
    // 20 steps, about 0.6 seconds.
    speed_ = std::copysign(std::max(0.0f, std::abs(speed_) - kFlingFriction), speed_);
    flinging_ = speed_ != 0;
    moveTo(position().y + speed_);
    campaignState().mapHeight = position().y;
}

// No gap opens at either end, and a fling stops there.
void WorldView::moveTo(float y) {
    // Half the map is 1440 * 0.5 / 2 = 360, so a window 640 high lets the centre move between 280
    // and 360. A window higher than 720 would cross the bounds, which clamp does not allow.
    const float held = std::clamp(y, windowSize().height - kHalfMapHeight, kHalfMapHeight);
    // With no speed left, onScrollMap() ends the fling at its next step.
    if (held != y) speed_ = 0;
    setPosition(kDesignWidth / 2, held);
}

}  // namespace vesk::campaign
