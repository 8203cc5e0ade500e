// Runs the actions, timers and per-frame updates of all nodes, in the order in which they were made.
#pragma once

#include "engine/Node.h"

namespace vesk {

class Scheduler {
public:
    enum class Kind { Action, Timer };
    // Whether a task comes to an end by itself, so that one may wait for it. Loops and frame updates last, and so
    // does what a looping action starts, such as the pulse that it sets going on another node each round.
    enum class Span { Ends, Lasts };

    // Gets the frame's scaled seconds and a flag that turns true when the task is stopped; returns false when done.
    using Step = std::function<bool(double seconds, const bool& stopped)>;

    // Without an owner the task lasts as long as the scheduler.
    TaskId add(Node* owner, Kind kind, Step step, Span span = Span::Lasts);
    TaskId after(Node* owner, double seconds, Callback callback);
    TaskId every(Node* owner, double seconds, Callback callback);

    void stop(TaskId task);
    void stopActionsOf(const Node& owner);
    void stopTasksOfRemovedNodes();
    bool hasActions(const Node& owner) const;
    // Whether a running node has a task that is still to end by itself; `unfinished` names them, as
    // "an action of panel in home".
    bool hasUnfinished() const;
    std::vector<std::string> unfinished() const;

    // Acts on actions, timelines and timers.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    void advance(double seconds);
    void clear() { tasks_.clear(); }

private:
    struct Task;

    static bool isUnfinished(const Task& task);

    std::vector<std::shared_ptr<Task>> tasks_;
    std::uint64_t lastId_ = 0;
    double timeScale_ = 1;
    Span stepping_ = Span::Ends;  // of the action whose step runs
};

// Frame times add up with rounding errors; a moment this close counts as reached.
constexpr double kTimeTolerance = 1e-6;

}  // namespace vesk
