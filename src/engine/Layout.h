// A tree of nodes read from assets/layouts, with its named nodes and its own timeline player. See docs/layouts.md.
#pragma once

#include <map>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace vesk {

class EditBox;
class ScrollView;
class TableView;
struct Timeline;

class Layout : public Node {
public:
    explicit Layout(std::string_view file);
    ~Layout() override;

    const std::string& file() const { return file_; }

    // These throw, naming the file and the node, when it is missing or of another kind.
    template <class T>
    T& get(std::string_view name) const {
        T* found = find<T>(name);
        if (!found) failToFind(name);
        return *found;
    }
    Node& node(std::string_view name) const;
    Label& label(std::string_view name) const;
    Sprite& sprite(std::string_view name) const;
    Button& button(std::string_view name) const;
    ProgressBar& bar(std::string_view name) const;
    DigitLabel& digits(std::string_view name) const;
    EditBox& editBox(std::string_view name) const;
    ScrollView& scrollView(std::string_view name) const;
    TableView& tableView(std::string_view name) const;
    Layout& layout(std::string_view name) const;

    // The optional look-up.
    template <class T = Node>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(findNode(name));
    }

    // Sets the text of a label, digit label, button or edit box.
    void setText(std::string_view name, std::string text);
    void setNumber(std::string_view name, double number);
    void show(std::string_view name, bool visible = true) { node(name).setVisible(visible); }
    void hide(std::string_view name) { show(name, false); }
    // Empties a holder node and gives it back, ready for new content.
    Node& emptied(std::string_view name);

    // Completion is reported on a later frame: to `done`, then to the listener. A timeline that is replaced jumps to
    // its end and reports nothing; a looping one never reports.
    void play(std::string_view timeline, Callback done = {});
    void stopTimeline();
    bool hasTimeline(std::string_view timeline) const;
    std::string playingTimeline() const;  // "" when none
    void onTimelineEnd(std::function<void(const std::string& timeline)> listener);
    // For one-off effects: removes this layout when its timeline ends, then calls `then`.
    Layout& removeWhenDone(Callback then = {});

    std::string_view kind() const override { return "layout"; }

private:
    friend class LayoutBuilder;

    Node* findNode(std::string_view name) const;
    const Timeline* findTimeline(std::string_view name) const;
    [[noreturn]] void failToFind(std::string_view name) const;
    void finishTimeline(const Callback& done);

    std::string file_;
    std::map<std::string, Handle<Node>, std::less<>> names_;
    std::vector<Timeline> timelines_;
    const Timeline* playing_ = nullptr;
    TaskId player_ = TaskId::None;
    std::function<void(const std::string&)> timelineEnded_;
};

}  // namespace vesk
