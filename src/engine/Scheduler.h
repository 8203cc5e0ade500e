// Runs the actions, timers and per-frame updates of all nodes, in the order in which they were made.
#pragma once

#include "engine/Node.h"

namespace vesk {

class Scheduler {
public:
    enum class Kind { Action, Timer };

    // Gets the frame's scaled seconds and a flag that turns true when the task is stopped; returns false when done.
    using Step = std::function<bool(double seconds, const bool& stopped)>;

    // Without an owner the task lasts as long as the scheduler.
    TaskId add(Node* owner, Kind kind, Step step);
    TaskId after(Node* owner, double seconds, Callback callback);
    TaskId every(Node* owner, double seconds, Callback callback);

    void stop(TaskId task);
    void stopActionsOf(const Node& owner);
    void stopTasksOfRemovedNodes();
    bool hasActions(const Node& owner) const;

    // Acts on actions, timelines and timers.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    void advance(double seconds);
    void clear() { tasks_.clear(); }

private:
    struct Task;

    std::vector<std::shared_ptr<Task>> tasks_;
    std::uint64_t lastId_ = 0;
    double timeScale_ = 1;
};

// Frame times add up with rounding errors; a moment this close counts as reached.
constexpr double kTimeTolerance = 1e-6;

}  // namespace vesk
