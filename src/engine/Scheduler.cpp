/*
 * Steps the timers and actions of nodes, and those without an owner, once per call to advance.
 * Tasks come in through add; after and every give it closures that count down their own time.
 * Stopping only marks a task, which is then skipped and erased at the end of a pass. Ids rise and
 * new tasks go to the end, so tasks_ stays sorted by id, and the binary search in stop depends on
 * that.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Director.h"

namespace vesk {

struct Scheduler::Task {
    TaskId id;
    Kind kind;
    Span span;
    bool hasOwner;
    Handle<Node> owner;
    Step step;
    bool stopped = false;

    // An ownerless task has an empty handle too, so hasOwner tells it from one whose node is gone.
    bool orphaned() const { return hasOwner && !owner; }
    bool isActionOf(const Node& node) const { return kind == Kind::Action && !stopped && owner.get() == &node; }
};

TaskId Scheduler::add(Node* owner, Kind kind, Step step, Span span) {
    const auto id = static_cast<TaskId>(++lastId_);
    // Whatever a lasting action starts counts as lasting too, so hasUnfinished passes over it.
    if (stepping_ == Span::Lasts) span = Span::Lasts;
    // Held by pointer, so a step may add tasks and make tasks_ grow while advance still holds a
    // reference to the task being stepped.
    tasks_.push_back(std::make_shared<Task>(Task{id, kind, span, owner != nullptr, owner, std::move(step)}));
    return id;
}

TaskId Scheduler::after(Node* owner, double seconds, Callback callback) {
    return add(
        owner, Kind::Timer,
        [left = seconds, callback = std::move(callback)](double passed, const bool&) mutable {
            left -= passed;
            if (left > kTimeTolerance) return true;
            if (callback) callback();
            return false;
        },
        Span::Ends);
}

TaskId Scheduler::every(Node* owner, double seconds, Callback callback) {
    return add(owner, Kind::Timer,
               [seconds, left = seconds, callback = std::move(callback)](double passed, const bool&) mutable {
                   left -= passed;
                   if (left > kTimeTolerance) return true;
                   // The overshoot comes off the next wait: 0.2 late on a 1 second timer leaves
                   // 0.8. Being 5 late gives -4, raised to 0, so it fires once more on the next
                   // frame.
                   left = std::max(left + seconds, 0.0);  // at most once a frame, and no backlog after a stall
                   director().guard(callback);
                   return true;
               });
}

void Scheduler::stop(TaskId id) {
    const auto found = std::ranges::lower_bound(tasks_, id, {}, [](const auto& task) { return task->id; });
    if (found != tasks_.end() && (*found)->id == id) (*found)->stopped = true;
}

void Scheduler::stopActionsOf(const Node& owner) {
    for (const auto& task : tasks_) task->stopped |= task->isActionOf(owner);
}

void Scheduler::stopTasksOfRemovedNodes() {
    for (const auto& task : tasks_) task->stopped |= task->orphaned();
}

bool Scheduler::hasActions(const Node& owner) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) { return task->isActionOf(owner); });
}

bool Scheduler::isUnfinished(const Task& task) {
    const bool running = !task.hasOwner || (task.owner && task.owner->isRunning());
    return task.span == Span::Ends && !task.stopped && running;
}

bool Scheduler::hasUnfinished() const {
    return std::ranges::any_of(tasks_, [](const auto& task) { return isUnfinished(*task); });
}

std::vector<std::string> Scheduler::unfinished() const {
    // A node by its nearest two names, as "panel in home": a bare name is often shared.
    const auto place = [](const Node* node) {
        std::vector<std::string_view> names;
        for (; node && names.size() < 2; node = node->parent()) {
            if (!node->name().empty()) names.push_back(node->name());
        }
        if (names.empty()) return std::string("an unnamed node");
        return names.size() == 1 ? std::string(names[0]) : fmt::format("{} in {}", names[0], names[1]);
    };
    std::vector<std::string> tasks;
    for (const auto& task : tasks_) {
        if (!isUnfinished(*task)) continue;
        tasks.push_back(fmt::format("{} of {}", task->kind == Kind::Action ? "an action" : "a timer",
                                    task->hasOwner ? place(task->owner.get()) : "the client"));
    }
    return tasks;
}

void Scheduler::advance(double seconds) {
    seconds *= timeScale_;
    // Tasks made during this pass lie beyond `count` and start on the next frame.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        // Tasks of a node that is not running keep their place, and no time passes for them.
        if (task.stopped || task.orphaned() || (task.hasOwner && !task.owner->isRunning())) continue;
        // If the guard catches an error from the step, this stays false and the task ends.
        bool goesOn = false;
        // add reads this to learn what is being stepped. Timers count as Ends, so tasks they make
        // keep the span they ask for.
        const Span outer = std::exchange(stepping_, task.kind == Kind::Action ? task.span : Span::Ends);
        director().guard([&] { goesOn = task.step(seconds, task.stopped); });
        stepping_ = outer;
        task.stopped |= !goesOn;
    }
    std::erase_if(tasks_, [](const auto& task) { return task->stopped || task->orphaned(); });
}

}  // namespace vesk
