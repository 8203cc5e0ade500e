// The base of the screens that strengthen, enchant or refine equipment and treasures.
#pragma once

#include "ui/Screen.h"

namespace vesk {

// Its layout has a "stage" that stretches with the window, and in it an "exhibit", which is scaled to fit;
// the labels in it keep a readable size when it shrinks.
class GrowthScreen : public Screen {
protected:
    // `backScene` names the screen that opened this one when that is the lineup.
    GrowthScreen(std::string_view layout, std::string backScene);

    // Fills the labels and holders of `parts/growth_card`.
    void showCard(const Collectible& object, std::string_view suffix = {});
    // Returns to the lineup if that opened this screen, and else to the list, at the tab that `sellType` names.
    void goBack(std::string_view listScene, std::string_view sellType = {});

private:
    std::string backScene_;
};

}  // namespace vesk
