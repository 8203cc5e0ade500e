// The marquee: one line at a time runs along `NoticeNode`, the server's broadcasts first, else the tips in turn.
// A line that a change of screen cuts short goes on from the same place on the next screen that has a host.
#pragma once

#include <deque>

#include "net/ReplyEnvelope.h"
#include "ui/RichText.h"

namespace vesk {

class NoticeManager {
public:
    using Line = std::vector<TextRun>;

    static constexpr double kTickSeconds = 1.0 / 30;

    NoticeManager();  // reads the tips from the notice table

    // "去#color=255-0-0#商城#招募;..." as lines, which end at ";".
    static std::vector<Line> setWords(std::string_view markup);

    // Queues broadcasts. The names go in after the template is parsed, so nothing in them is read as markup.
    void setNetDate(const std::vector<Broadcast>& records);
    void update();  // one tick

private:
    static constexpr float kStartX = 321.72f;

    std::optional<Line> nextLine();

    std::vector<Line> tips_;
    std::size_t tipIndex_ = 0;
    std::deque<Line> broadcasts_;
    std::optional<Line> current_;
    float x_ = kStartX;
};

NoticeManager& noticeManager();

}  // namespace vesk
