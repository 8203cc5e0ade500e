/*
 * Builds a node tree from a layout's elements, answers look-ups of its named nodes and plays one
 * of its timelines at a time. The constructor gets the finished elements from the director's
 * library and lets LayoutBuilder fill names_ and timelines_, which the look-ups and play() then
 * read. play() hands the scheduler a step that adds up the time, plays the sounds and shows the
 * timeline; at the end of one that doesn't loop, finishTimeline() clears the player before it
 * starts a follow-up or calls anyone back.
 */
#include "engine/Layout.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Text.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutLibrary.h"
#include "engine/Scheduler.h"
#include "engine/ScrollView.h"
#include "engine/Timeline.h"

namespace vesk {

// The name is set before the build, so the root keeps the file's name unless its own attributes
// give another. get() stays outside the try because its errors about this layout name it already.
Layout::Layout(std::string_view file) : file_(withoutFileEnding(file)) {
    const Element& root = director().layouts().get(file_);
    setName(file_);
    try {
        LayoutBuilder::build(*this, root);
    } catch (const Error& error) {
        throw Error("layout \"{}\": {}", file_, error.what());
    }
}

// Defined here because the header only declares Timeline, and destroying the vector of them needs
// the whole type.
Layout::~Layout() = default;

Node* Layout::findNode(std::string_view name) const {
    const auto found = names_.find(name);
    if (found == names_.end()) return nullptr;
    // A layout that has just been closed still answers, so that the callback that closed it can carry on.
    return isRemoved() ? &*found->second : found->second.get();
}

// Called after a failed get(). The second look-up tells the two cases apart: a node that is found
// now was of the wrong kind.
void Layout::failToFind(std::string_view name) const {
    if (const Node* other = findNode(name)) throw Error("in layout \"{}\", \"{}\" is a {}", file_, name, other->kind());
    throw Error("layout \"{}\" has no node \"{}\"", file_, name);
}

Node& Layout::node(std::string_view name) const {
    return get<Node>(name);
}
Label& Layout::label(std::string_view name) const {
    return get<Label>(name);
}
Sprite& Layout::sprite(std::string_view name) const {
    return get<Sprite>(name);
}
Button& Layout::button(std::string_view name) const {
    return get<Button>(name);
}
ProgressBar& Layout::bar(std::string_view name) const {
    return get<ProgressBar>(name);
}
DigitLabel& Layout::digits(std::string_view name) const {
    return get<DigitLabel>(name);
}
EditBox& Layout::editBox(std::string_view name) const {
    return get<EditBox>(name);
}
ScrollView& Layout::scrollView(std::string_view name) const {
    return get<ScrollView>(name);
}
TableView& Layout::tableView(std::string_view name) const {
    return get<TableView>(name);
}
Layout& Layout::layout(std::string_view name) const {
    return get<Layout>(name);
}

void Layout::setText(std::string_view name, std::string text) {
    if (auto* digits = find<DigitLabel>(name)) {
        digits->setText(std::move(text));
    } else if (auto* button = find<Button>(name)) {
        button->setText(std::move(text));
    } else if (auto* box = find<EditBox>(name)) {
        // Labels come last: label() throws for a name that is missing or of any other kind.
        box->setText(text);
    } else {
        label(name).setText(std::move(text));
    }
}

void Layout::setNumber(std::string_view name, double number) {
    setText(name, numberText(number));
}

Node& Layout::emptied(std::string_view name) {
    Node& holder = node(name);
    holder.removeAllChildren();
    return holder;
}

const Timeline* Layout::findTimeline(std::string_view name) const {
    const auto found = std::ranges::find(timelines_, name, &Timeline::name);
    return found == timelines_.end() ? nullptr : &*found;
}

bool Layout::hasTimeline(std::string_view timeline) const {
    return findTimeline(timeline) != nullptr;
}
std::string Layout::playingTimeline() const {
    return playing_ ? playing_->name : "";
}

void Layout::play(std::string_view name, Callback done) {
    const Timeline* timeline = findTimeline(name);
    // An unknown name throws before the running timeline is touched.
    if (!timeline) throw Error("layout \"{}\" has no timeline \"{}\"", file_, name);
    if (playing_) playing_->showAt(playing_->length);
    stopTimeline();

    playing_ = timeline;
    timeline->showAt(0);
    // `heard` is where the last span of sounds ended. It starts below 0, and returns there after
    // each round, so that the next span takes in time 0.
    auto step = [this, timeline, done = std::move(done), time = 0.0, heard = -1.0](double seconds) mutable {
        time += seconds;
        const bool over = time >= timeline->length - kTimeTolerance;
        timeline->playSounds(heard, over ? timeline->length : time);
        heard = over ? -1 : time;
        // A loop carries its overrun into the next round: with a length of 2, a time of 2.05 goes
        // on from about 0.05. The added tolerance makes a time just short of the end wrap too, and
        // the 0.01 keeps fmod from dividing by zero.
        if (over)
            time =
                timeline->loops ? std::fmod(time + kTimeTolerance, std::max(timeline->length, 0.01)) : timeline->length;
        timeline->showAt(time);
        if (over && !timeline->loops) finishTimeline(done);
    };
    player_ = director().scheduler().add(
        this, Scheduler::Kind::Timer,
        [step = std::move(step)](double seconds, const bool&) mutable {
            director().guard([&] { step(seconds); });
            return true;
        },
        timeline->loops ? Scheduler::Span::Lasts : Scheduler::Span::Ends);
}

void Layout::finishTimeline(const Callback& done) {
    const Timeline& finished = *playing_;
    stopTimeline();
    // The follow-up starts first, so `done` and the listener already find it playing and can
    // replace it.
    if (!finished.next.empty()) play(finished.next);
    director().guard(done);
    // The listener is copied because it may set another one while it runs. `done` may have removed
    // the layout, and then the listener isn't called.
    if (const auto listener = timelineEnded_; listener && !isRemoved()) listener(finished.name);
}

void Layout::stopTimeline() {
    stop(player_);
    playing_ = nullptr;
}

void Layout::onTimelineEnd(std::function<void(const std::string&)> listener) {
    timelineEnded_ = std::move(listener);
}

Layout& Layout::removeWhenDone(Callback then) {
    // This takes the one listener slot, so it replaces an earlier onTimelineEnd() and a later one
    // replaces it.
    onTimelineEnd([this, then = std::move(then)](const std::string&) {
        removeFromParent();
        if (then) then();
    });
    return *this;
}

}  // namespace vesk
