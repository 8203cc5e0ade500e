/*
 * Lends a label's text to an edit box while it is edited, through callbacks that hold both by
 * reference, and turns down texts with forbidden words.
 */
#include "ui/Typing.h"

#include "data/Tables.h"
#include "frame/Client.h"
#include "ui/Prompts.h"

namespace vesk {

void typeIntoLabel(EditBox& box, Label& label, std::string hint) {
    const auto showHint = [&box, &label, hint = std::move(hint)] {
        // Only the label is asked, so on Ended it must have the text back before this runs.
        box.setPlaceholder(label.text().empty() ? hint : "");
    };
    box.on(EditBox::Event::Began, [&box, &label] {
        box.setText(label.text());
        label.setText("");
    });
    box.on(EditBox::Event::Ended, [&box, &label, showHint] {
        label.setText(box.text());
        box.setText("");
        showHint();
    });
    showHint();
}

bool refuseForbiddenWords(Node& parent, std::string_view text) {
    if (!tables().hasForbidenWords(text)) return false;
    autoDialog(parent, "含有禁止字符");
    return true;
}

}  // namespace vesk
