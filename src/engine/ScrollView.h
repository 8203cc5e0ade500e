// Lists: a clipped view over larger content that follows a drag, glides, bounces and takes the mouse wheel.
#pragma once

#include "engine/Node.h"

namespace vesk {

enum class Axis { Vertical, Horizontal };

// Anchored at its bottom-left corner. The offset is the content's position in the view, so a vertical list is at its
// bottom at 0 and at its top at view height minus content height; a horizontal one starts at 0 and runs negative.
class ScrollView : public Node {
public:
    explicit ScrollView(Size viewSize = {}, Axis axis = Axis::Vertical);

    Node& content() const { return *content_; }
    Axis axis() const { return axis_; }
    // Sets the content's extent along the axis and shows its top, or its left end.
    void setContentLength(float length);
    float contentLength() const;

    float offset() const;
    float minOffset() const;
    float maxOffset() const;
    float startOffset() const;     // the top, or the left end
    void setOffset(float offset);  // held within the two limits
    void scrollTo(float offset, double seconds);
    // How far the content is dragged beyond its end (positive: the player wants more) or its start (negative).
    float overPull() const;

    void setBounces(bool bounces) { bounces_ = bounces; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    // True from the moment a touch starts to scroll until the next touch goes down.
    bool wasDragged() const { return dragged_; }

    void onScroll(Callback callback) { scrolled_ = std::move(callback); }
    // At the end of a drag, before the bounce. A callback that sets the offset or calls `scrollTo` replaces the glide.
    void onRelease(Callback callback) { released_ = std::move(callback); }
    // When the wheel turns on towards the end while the view rests there: the wheel's pull for more, once a spin.
    void onWheelPastEnd(Callback callback) { wheeledPastEnd_ = std::move(callback); }

    // False when the view cannot scroll, so that an enclosing one may.
    bool turnWheel(float notches);
    std::string_view kind() const override { return "scroll"; }

protected:
    virtual void offsetChanged() {}
    virtual void tapped(Vec2 /*world*/) {}
    float along(Vec2 point) const { return axis_ == Axis::Vertical ? point.y : point.x; }
    float viewLength() const { return along({size().width, size().height}); }

private:
    TouchRole touchRole() const override { return TouchRole::List; }
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);
    void glide(double seconds);
    void place(float offset);
    void halt();
    float clamped(float offset) const;

    Handle<Node> content_;
    Axis axis_;
    Callback scrolled_, released_, wheeledPastEnd_;
    TaskId scrolling_ = TaskId::None;
    float velocity_ = 0, draggedThisFrame_ = 0, wheeledBeyond_ = 0, wheelStill_ = 0;
    bool bounces_ = true, scrollEnabled_ = true;
    bool held_ = false, dragged_ = false, yielded_ = false, askedThisSpin_ = false;
};

// Holds what one row shows, with its origin at the row's bottom-left corner.
class TableCell : public Node {
public:
    int index() const { return index_; }
    std::string_view kind() const override { return "cell"; }

private:
    friend class TableView;
    int index_ = 0;
};

struct TableSource {
    std::function<int()> count;
    std::function<float(int index)> cellLength;  // along the axis
    std::function<void(TableCell& cell, bool isNew)> fill;
    std::function<void(TableCell& cell)> tapped;  // optional
};

// Builds only the cells in view and reuses them. Cell 0 lies at the bottom, or at the left.
class TableView : public ScrollView {
public:
    using ScrollView::ScrollView;

    // Both show the top, or the left end, and fill the cells in view at once.
    void setSource(TableSource source);
    void reload();
    // Reloads and keeps the same distance from the top, or from the left end.
    void reloadInPlace();

    TableCell* cellAt(int index) const;  // null unless it is in view
    std::vector<TableCell*> visibleCells() const;
    // Brings a cell to the start of the view, as far as the limits allow.
    void scrollToCell(int index, double seconds = 0);
    std::string_view kind() const override { return "table"; }

private:
    void offsetChanged() override;
    void tapped(Vec2 world) override;
    void measure();
    void showCell(int index);

    TableSource source_;
    std::vector<float> edges_{0};  // cell i spans edges_[i] to edges_[i + 1]
    std::vector<Handle<TableCell>> shown_, spare_;
    bool measuring_ = false;
};

}  // namespace vesk
