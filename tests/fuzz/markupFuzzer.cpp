// The marquee's markup is parsed, and its runs are laid out.
#include "Fuzz.h"
#include "engine/Label.h"
#include "ui/NoticeManager.h"

namespace vesk::fuzz {

std::vector<std::string> seeds(Driver&) {
    return {"去#color=255-0-0#商城#招募，;a#color=1-2-3#b#c;"};
}

void feed(Driver&, std::string_view input) {
    for (const NoticeManager::Line& line : NoticeManager::setWords(input)) {
        for (const TextRun& run : line) wrapText(run.content, 10, 50);
    }
}

}  // namespace vesk::fuzz
