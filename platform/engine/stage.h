// The stack of scenes and their clock. The stage needs no window: the program's loop and the tests
// both step it. To reach it from another thread, post a function to the engine thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/input_router.h"
#include "engine/node.h"

namespace engine {

struct Display {
    Size pixels{1280, 720};
    int dpi = 96;
};

class Stage {
public:
    // There is one stage at a time; stage() returns it while it lives.
    explicit Stage(std::unique_ptr<Audio> audio);
    ~Stage();

    // Scene changes take effect at the end of the frame. A null scene is ignored.
    // Replacing drops the covered scenes too, and overrules a push asked for in the same frame.
    void replaceScene(std::shared_ptr<Scene> scene);
    void pushScene(std::shared_ptr<Scene> scene);
    // The last scene is never popped.
    void popScene();
    // Null until the first scene is shown.
    std::shared_ptr<Scene> runningScene() const;
    std::size_t sceneCount() const { return scenes_.size(); }

    // A box with an OK button, above every scene until the user closes it. It holds up nothing but
    // input. The texts are translated. The result expires when the box has been closed.
    std::weak_ptr<Node> showMessageBox(const std::string& message, const std::string& title);
    // Dialogs added here outlive scene changes, and the last one alone takes input.
    Layer& overlay() { return *overlay_; }

    // Ends the program in order, after this frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    // While suspended the loop runs no frames.
    void setSuspended(bool suspended) { suspended_ = suspended; }
    bool isSuspended() const { return suspended_; }

    Audio& audio() { return *audio_; }
    const Display& display() const { return display_; }
    void setDisplay(Display display) { display_ = display; }

    // For the loop. A frame is its input, advance(), paint() if anyone is looking, and endFrame(),
    // which tells whether the scene has changed.
    InputRouter& input() { return input_; }
    void advance(float seconds);
    void paint(Painter& painter);
    bool endFrame();
    // Drops every scene and dialog at once.
    void clear();
    // The running scene, if any, and the overlay.
    std::vector<Node*> shownRoots() const;

private:
    friend class Node;

    static void keepUntilFrameEnds(std::shared_ptr<Node> node);
    bool changeScenes();
    Node* inputRoot() const;
    std::vector<std::shared_ptr<Scene>>& nextScenes();
    static void collectActive(Node& node, std::vector<std::shared_ptr<Node>>& active);

    std::unique_ptr<Audio> audio_;
    Display display_;
    InputRouter input_;
    std::vector<std::shared_ptr<Scene>> scenes_;
    std::optional<std::vector<std::shared_ptr<Scene>>> nextScenes_;
    std::shared_ptr<Layer> overlay_ = std::make_shared<Layer>();
    std::vector<std::shared_ptr<Node>> removed_;
    bool replacing_ = false;
    bool quitting_ = false;
    bool suspended_ = false;
};

Stage& stage();

}  // namespace engine
