#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Director.h"

namespace vesk {

struct Scheduler::Task {
    TaskId id;
    Kind kind;
    bool hasOwner;
    Handle<Node> owner;
    Step step;
    bool stopped = false;

    bool orphaned() const { return hasOwner && !owner; }
    bool isActionOf(const Node& node) const { return kind == Kind::Action && !stopped && owner.get() == &node; }
};

TaskId Scheduler::add(Node* owner, Kind kind, Step step) {
    const auto id = static_cast<TaskId>(++lastId_);
    tasks_.push_back(std::make_shared<Task>(Task{id, kind, owner != nullptr, owner, std::move(step)}));
    return id;
}

TaskId Scheduler::after(Node* owner, double seconds, Callback callback) {
    return add(owner, Kind::Timer,
               [left = seconds, callback = std::move(callback)](double passed, const bool&) mutable {
                   left -= passed;
                   if (left > kTimeTolerance) return true;
                   if (callback) callback();
                   return false;
               });
}

TaskId Scheduler::every(Node* owner, double seconds, Callback callback) {
    return add(owner, Kind::Timer,
               [seconds, left = seconds, callback = std::move(callback)](double passed, const bool&) mutable {
                   left -= passed;
                   if (left > kTimeTolerance) return true;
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

void Scheduler::advance(double seconds) {
    seconds *= timeScale_;
    // Tasks made during this pass lie beyond `count` and start on the next frame.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (task.stopped || task.orphaned() || (task.hasOwner && !task.owner->isRunning())) continue;
        bool goesOn = false;
        director().guard([&] { goesOn = task.step(seconds, task.stopped); });
        task.stopped |= !goesOn;
    }
    std::erase_if(tasks_, [](const auto& task) { return task->stopped || task->orphaned(); });
}

}  // namespace vesk
