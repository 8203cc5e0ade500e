// The engine's root: it owns the running scene and the services that nodes use, and runs one frame at a time.
#pragma once

#include "engine/Backend.h"
#include "engine/Node.h"

namespace vesk {

class Assets;
class EditBox;
class FramePainter;
struct Damage;
class LayoutLibrary;
class Random;
class Scheduler;
class TouchDispatcher;

// The program that a director runs for. The engine only carries the pointer.
class Host {
public:
    virtual ~Host() = default;
};

class Director {
public:
    struct Setup {
        std::string assetFolder;
        Renderer& renderer;  // its output's shape at this moment fixes the design height
        Keyboard* keyboard = nullptr;
        Host* host = nullptr;
    };

    explicit Director(const Setup& setup);  // becomes the current director
    ~Director();

    // Nodes find their director through `director()`. A program with several calls this before it drives one.
    void makeCurrent();
    // Destroys the scenes and tasks without sending events. The destructor does it too.
    void shutDown();

    Size designSize() const { return designSize_; }
    Vec2 pointAtPixel(Vec2 pixel) const;

    // The new scene takes over at the start of the next frame.
    void replaceScene(std::unique_ptr<Node> scene);
    Node* runningScene() const { return scene_.get(); }
    Node* nextScene() const { return nextScene_.get(); }

    // One frame without drawing: the change of scene, then actions and timers, then the end of the removed nodes.
    void advance(double seconds);
    void draw();  // and present
    // The next frame is drawn whole, as when everything in it has changed.
    void forgetDrawnFrame();
    void saveImage(const std::string& path, float scale = 1);

    EditBox* focusedEditBox() const;
    void focus(EditBox* box);  // ends the editing of the box that had the focus

    // Runs a callback; what it throws goes to `onError`, and the loop goes on.
    void guard(const Callback& callback);
    // An error that does not end the work in hand, such as a missing picture: to `onError`, or else to the log.
    void report(const std::string& message);
    std::function<void(const std::string& message)> onError;
    // Plays the sounds that timelines name.
    std::function<void(const std::string& name)> onTimelineSound;

    Scheduler& scheduler() { return *scheduler_; }
    TouchDispatcher& touches() { return *touches_; }
    Assets& assets() { return *assets_; }
    LayoutLibrary& layouts() { return *layouts_; }
    Random& effectsRandom() { return *effectsRandom_; }  // for looks only, so that drawing never changes a game
    Host* host() const { return host_; }

private:
    friend class Node;

    void changeScene();
    Damage paint();

    Renderer& renderer_;
    Keyboard* keyboard_;
    Host* host_;
    Size designSize_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<LayoutLibrary> layouts_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::unique_ptr<Random> effectsRandom_;
    std::unique_ptr<FramePainter> painter_;
    bool unshown_ = false;  // a picture was saved of a frame that the window has not shown
    std::unique_ptr<Node> scene_, nextScene_;
    std::vector<std::unique_ptr<Node>> removed_;
    Handle<EditBox> focused_;
    bool textInputOn_ = false;
};

Director& director();

}  // namespace vesk
