// A world's painted map with its stage icons. It follows a drag and coasts on after a flick.
// The map is exactly as wide as the screen, so it only ever moves up and down.
#pragma once

#include "screens/map/Campaign.h"
#include "ui/DialogManager.h"

namespace vesk::campaign {

class WorldView : public Node {
public:
    using StageTapped = std::function<void(const ConfigRow& stage)>;

    // Shows the cleared stages and the first that is not; `isOpenNewLevel` lets that one make an entrance.
    WorldView(const ConfigRow& world, bool isOpenNewLevel, StageTapped tapped);

    // Stages count from 1. Null for one that is not shown.
    Button* iconOf(int number) const;
    // The stages' names and stars, and their heads.
    TalkBackdrop::InView inView() const;

private:
    void addPicture(const std::string& name);
    Layout& addIcon(const ConfigRow& stage, Vec2 place, const StageTapped& tapped);
    void followTouches();
    void onScrollMap();
    void moveTo(float y);

    std::vector<Handle<Button>> icons_;
    float grabbedAt_ = 0;    // the map's height when the drag began
    float speed_ = 0;        // points a step
    bool hasMoved_ = false;  // at the finger's last report
    bool flinging_ = false;
};

}  // namespace vesk::campaign
