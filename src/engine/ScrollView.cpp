/*
 * Moves a content node behind a clipped view and shows list rows in it. A touch passes through
 * grab, drag and release, and glide runs every frame to measure the finger's speed while it holds
 * and to spend that speed afterwards. Drag, glide, wheel and timed scrolls all end in place, which
 * moves the content, lets the table swap its cells through offsetChanged, and then calls the
 * scroll callback. The table must measure its rows before it can tell which of them are in view.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace vesk {
namespace {

constexpr float kDragThreshold = 6;
constexpr float kOverPullShare = 0.5f;                                       // of the finger's travel beyond a limit
constexpr float kGlideFriction = 3, kBounceFriction = 30, kBounceRate = 14;  // decay a second
constexpr float kRestingSpeed = 6, kCatchingSpeed = 120, kTopSpeed = 2500;
constexpr float kWheelStep = 42;
constexpr float kWheelRest = 0.5f;   // this near its end a list counts as resting there
constexpr float kWheelPause = 0.3f;  // seconds without a turn that end a spin of the wheel

// Takes a copy, because the callback may replace itself.
void notify(Callback callback) {
    director().guard(callback);
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Axis axis) : content_(add()), axis_(axis) {
    setSize(viewSize).setClips(true);
    content_->setSize(viewSize);
    // A cancelled touch only lets go: no tap or release callback follows, and glide still springs
    // an over-pulled list back.
    setTouchHandler({
        .priority = kMenuPriority,
        .swallows = false,
        .began = [this](const Touch& touch) { return grab(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = [this](const Touch& touch) { release(touch); },
        .cancelled = [this](const Touch&) { held_ = false; },
    });
    onUpdate([this](double seconds) { glide(seconds); });
}

float ScrollView::contentLength() const {
    return along({content_->size().width, content_->size().height});
}
float ScrollView::offset() const {
    return along(content_->position());
}
// In a view of 300, a vertical content of 1000 starts at -700 and moves up to 0. One of 200 starts
// at 100, which is then both limits, so a short list hangs from the top and stays there.
float ScrollView::startOffset() const {
    return axis_ == Axis::Vertical ? viewLength() - contentLength() : 0;
}
float ScrollView::minOffset() const {
    return std::min(viewLength() - contentLength(), startOffset());
}
float ScrollView::maxOffset() const {
    return std::max(0.f, startOffset());
}
float ScrollView::clamped(float offset) const {
    return std::clamp(offset, minOffset(), maxOffset());
}

// A vertical list passes its end above the upper limit, a horizontal one below the lower limit,
// hence the changed sign.
float ScrollView::overPull() const {
    const float beyond = offset() - clamped(offset());
    return axis_ == Axis::Vertical ? beyond : -beyond;
}

void ScrollView::setContentLength(float length) {
    content_->setSize(axis_ == Axis::Vertical ? Size{size().width, length} : Size{length, size().height});
    setOffset(startOffset());
}

void ScrollView::setOffset(float offset) {
    halt();
    place(clamped(offset));
}

void ScrollView::scrollTo(float target, double seconds) {
    if (seconds <= 0) return setOffset(target);
    halt();
    const auto slide = [this, from = offset(), to = clamped(target)](float t) {
        // The id is cleared before the last placing, because the scroll callback may start a new
        // scroll whose id must not be lost.
        if (t == 1) scrolling_ = TaskId::None;
        place(mix(from, to, t));
    };
    scrolling_ = run(act::tween(seconds, slide).eased(Ease::Out));
}

// Ends both kinds of movement, the timed scroll and the glide, so that neither overwrites an
// offset set next.
void ScrollView::halt() {
    stop(std::exchange(scrolling_, TaskId::None));
    velocity_ = draggedThisFrame_ = 0;
}

// Does not clamp, since drags and bounces go beyond the limits. Cells are updated first, so the
// callback finds the rows of the new offset.
void ScrollView::place(float offset) {
    content_->setPosition(axis_ == Axis::Vertical ? Vec2{0, offset} : Vec2{offset, 0});
    offsetChanged();
    notify(scrolled_);
}

bool ScrollView::grab(const Touch& touch) {
    if (!hits(touch.position)) return false;
    // Must be read before halt, which sets the speed to zero.
    dragged_ = std::abs(velocity_) > kCatchingSpeed;  // a touch that catches a gliding list is no tap
    yielded_ = false;
    held_ = true;
    if (scrollEnabled_) halt();
    return true;
}

void ScrollView::drag(const Touch& touch) {
    if (!scrollEnabled_ || yielded_) return;
    Vec2 from = touch.previous;
    if (!dragged_) {
        const Vec2 travel = touch.travel();
        if (travel.length() < kDragThreshold) return;
        // A drag across the axis belongs to an enclosed or enclosing list.
        yielded_ = std::abs(along(travel)) < std::abs(along({travel.y, travel.x}));
        // With a travel of (8, 3) a vertical list sees 3 along its axis against 8 across, and
        // ignores this touch until the next one goes down.
        if (yielded_) return;
        dragged_ = true;
        // Counts the travel spent on reaching the threshold too, so that the content does not lag
        // behind the finger.
        from = touch.start;
    }
    director().touches().cancelControlsInside(*this);

    // Undo the damping of the pull so far, add the step, and damp again.
    const float step = along(toLocal(touch.position) - toLocal(from));
    // With a limit of 0 and an offset of 10, the finger has pulled 20; a step of 6 makes 26,
    // placed at 13. Without the undoing, each move would halve the earlier pull again.
    const float undamped = clamped(offset()) + (offset() - clamped(offset())) / kOverPullShare + step;
    draggedThisFrame_ += step;
    place(clamped(undamped) + (bounces_ ? (undamped - clamped(undamped)) * kOverPullShare : 0));
}

void ScrollView::release(const Touch& touch) {
    held_ = false;
    if (dragged_) {
        // Needed here as well, because a touch that catches a gliding list may lift without a
        // move, and then drag has not run.
        director().touches().cancelControlsInside(*this);
        notify(released_);
    } else if (touch.travel().length() < kDragThreshold) {
        tapped(touch.position);
    }
}

void ScrollView::glide(double frameSeconds) {
    const auto seconds = static_cast<float>(frameSeconds);
    // Counted before the early returns, so that the pause between wheel turns is measured while
    // the list rests or scrolls too.
    wheelStill_ += seconds;
    if (seconds <= 0 || scrolling_ != TaskId::None) return;
    if (held_) {
        const float speed = std::exchange(draggedThisFrame_, 0) / seconds;
        // Averaging evens out jerky moves: at a steady 800 the speed goes 400, 600, 700. A finger
        // that stops halves it each frame, so a late release hardly flings.
        velocity_ = std::clamp(mix(velocity_, speed, 0.5f), -kTopSpeed, kTopSpeed);
        return;
    }
    if (velocity_ == 0 && offset() == clamped(offset())) return;

    const float reached = offset() + velocity_ * seconds;
    const float beyond = reached - clamped(reached);
    velocity_ *= std::exp(-(beyond == 0 ? kGlideFriction : kBounceFriction) * seconds);
    // Exponential decay does not reach zero by itself, so slow speeds are cut off here, as small
    // overshoots are below. Only then can the check for rest above end the movement.
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    const bool springs = bounces_ && std::abs(beyond) > 0.2f;
    place(clamped(reached) + (springs ? beyond * std::exp(-kBounceRate * seconds) : 0));
}

bool ScrollView::turnWheel(float notches) {
    if (!scrollEnabled_ || notches == 0) return false;
    const float step = notches * (axis_ == Axis::Vertical ? -kWheelStep : kWheelStep);
    const float end = axis_ == Axis::Vertical ? maxOffset() : minOffset();
    const bool onwards = notches < 0;  // down, or to the right
    if (wheeledPastEnd_ && onwards && std::abs(offset() - end) < kWheelRest) {
        // One spin of the wheel asks once, as one pull does; fractions of a notch from a fine wheel add up first.
        const bool sameSpin = wheelStill_ < kWheelPause;
        wheelStill_ = 0;
        if (askedThisSpin_ && sameSpin) return true;
        askedThisSpin_ = false;
        // Four turns of a quarter notch ask once. A turn that first brings the list to its end
        // does not count, as it takes the path below, which clears the sum.
        wheeledBeyond_ += std::abs(notches);
        if (wheeledBeyond_ >= 1) {
            wheeledBeyond_ = 0;
            askedThisSpin_ = true;
            notify(wheeledPastEnd_);
        }
        return true;
    }
    wheeledBeyond_ = 0;
    askedThisSpin_ = false;
    // A view that can scroll keeps the turn even at a limit; only one without room passes it on.
    if (minOffset() == maxOffset()) return false;
    setOffset(offset() + step);
    // A list that snaps to pages settles as it does after a drag.
    notify(released_);
    return true;
}

void TableView::setSource(TableSource source) {
    source_ = std::move(source);
    // Rows filled by the old source are dropped rather than reused, so the new source gets its
    // first cells with isNew set.
    content().removeAllChildren();
    shown_.clear();
    spare_.clear();
    reload();
}

void TableView::measure() {
    for (const auto& cell : std::exchange(shown_, {})) spare_.emplace_back(cell)->setVisible(false);
    // Lengths of 40, 60 and 50 give the edges 0, 40, 100, 150. There is one more edge than cells,
    // even for an empty table.
    edges_.assign(1, 0);
    for (int i = 0, count = source_.count ? source_.count() : 0; i < count; ++i) {
        edges_.push_back(edges_.back() + source_.cellLength(i));
    }
    // Setting the length also moves the offset to the start. The flag keeps that from filling
    // cells there, which reloadInPlace would at once put aside again.
    measuring_ = true;
    setContentLength(edges_.back());
    measuring_ = false;
}

void TableView::reload() {
    measure();
    offsetChanged();
}

void TableView::reloadInPlace() {
    // Taken before measuring, which moves the offset. At -500 with a start of -700 the distance is
    // 200; if the start becomes -800, the list returns to -600.
    const float distance = offset() - startOffset();
    measure();
    setOffset(startOffset() + distance);
}

void TableView::offsetChanged() {
    if (measuring_) return;
    const int count = static_cast<int>(edges_.size()) - 1;
    // The view covers -offset to viewLength - offset of the content. With edges 0, 40, 100, 150,
    // an offset of -50 and a view of 60, that is 50 to 110, so first is 1 and end is 3. The bounds
    // hold when the list is pulled past a limit.
    const int first = std::max(0L, std::ranges::upper_bound(edges_, -offset()) - edges_.begin() - 1);
    const int end = std::min<int>(count, std::ranges::lower_bound(edges_, viewLength() - offset()) - edges_.begin());

    std::erase_if(shown_, [&](const Handle<TableCell>& cell) {
        if (cell->index() >= first && cell->index() < end) return false;
        spare_.emplace_back(cell)->setVisible(false);
        return true;
    });
    // The edges are checked again on each round, because filling a cell may reload the table with
    // fewer rows.
    for (int index = first; index < end && index + 1 < std::ssize(edges_); ++index) {
        if (!cellAt(index)) showCell(index);
    }
}

void TableView::showCell(int index) {
    const bool isNew = spare_.empty();
    TableCell& cell = isNew ? content().add<TableCell>() : *spare_.back();
    if (!isNew) spare_.pop_back();
    shown_.emplace_back(cell);

    const float start = edges_[index], length = edges_[index + 1] - start;
    const bool vertical = axis() == Axis::Vertical;
    cell.index_ = index;
    cell.setSize(vertical ? Size{size().width, length} : Size{length, size().height});
    cell.setPosition(vertical ? Vec2{0, start} : Vec2{start, 0}).setVisible(true);
    // Runs last, so the callback finds the cell with its index, size and place set. A reused cell
    // still holds its former row's content.
    director().guard([&] { source_.fill(cell, isNew); });
}

TableCell* TableView::cellAt(int index) const {
    for (const auto& cell : shown_) {
        if (cell->index() == index) return cell.get();
    }
    return nullptr;
}

std::vector<TableCell*> TableView::visibleCells() const {
    std::vector<TableCell*> cells;
    for (const auto& cell : shown_) cells.push_back(&*cell);
    std::ranges::sort(cells, {}, &TableCell::index);
    return cells;
}

void TableView::scrollToCell(int index, double seconds) {
    if (index < 0 || index + 1 >= std::ssize(edges_)) return;
    // Vertically the cell's upper edge goes to the top of the view: with edges 0, 40, 100 and a
    // view of 60, cell 1 gives 60 - 100 = -40.
    scrollTo(axis() == Axis::Vertical ? viewLength() - edges_[index + 1] : -edges_[index], seconds);
}

void TableView::tapped(Vec2 world) {
    for (TableCell* cell : visibleCells()) {
        // Calls a copy, because the callback may replace the source that holds it.
        if (source_.tapped && cell->hits(world)) return std::function(source_.tapped)(*cell);
    }
}

}  // namespace vesk
