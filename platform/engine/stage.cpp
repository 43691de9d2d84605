#include "engine/stage.h"

#include <algorithm>
#include <stdexcept>

#include "base/catalogue.h"
#include "base/engine_thread.h"
#include "base/trace.h"
#include "engine/dialog.h"
#include "engine/painter.h"

namespace engine {
namespace {

Stage* current = nullptr;

}  // namespace

Stage& stage() {
    if (!current) throw std::logic_error("there is no stage");
    return *current;
}

Stage::Stage(std::unique_ptr<Audio> audio)
    : audio_(std::move(audio)), input_([this] { return inputRoot(); }) {
    if (current) throw std::logic_error("there is a stage already");
    current = this;
}

Stage::~Stage() {
    clear();
    current = nullptr;
}

void Stage::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    const auto overruled = std::exchange(nextScenes(), {std::move(scene)});
    replacing_ = true;
}

void Stage::pushScene(std::shared_ptr<Scene> scene) {
    if (scene && !replacing_) nextScenes().push_back(std::move(scene));
}

void Stage::popScene() {
    if (nextScenes_.value_or(scenes_).size() > 1) nextScenes().pop_back();
}

std::vector<std::shared_ptr<Scene>>& Stage::nextScenes() {
    if (!nextScenes_) nextScenes_ = scenes_;
    return *nextScenes_;
}

std::shared_ptr<Scene> Stage::runningScene() const {
    return scenes_.empty() ? nullptr : scenes_.back();
}

void Stage::keepUntilFrameEnds(std::shared_ptr<Node> node) {
    if (current) current->removed_.push_back(std::move(node));
}

bool Stage::endFrame() {
    // Before their scene, which they may still refer to; then those that its end has removed.
    std::exchange(removed_, {});
    const bool changed = changeScenes();
    while (!removed_.empty()) std::exchange(removed_, {});
    return changed;
}

bool Stage::changeScenes() {
    if (!nextScenes_) return false;
    input_.cancelTouches();
    auto previous = std::exchange(scenes_, *std::exchange(nextScenes_, std::nullopt));
    replacing_ = false;
    // From the top, as a covering scene may rely on the one below it.
    for (; !previous.empty(); previous.pop_back()) {
        const bool dropped = std::ranges::find(scenes_, previous.back()) == scenes_.end();
        if (dropped) previous.back()->stopActivity();
    }
    return true;
}

void Stage::clear() {
    input_.forgetTouches();
    overlay_->removeAllChildren();
    do {
        std::exchange(nextScenes(), {});
        endFrame();
    } while (nextScenes_);  // a scene's destructor has asked for another
}

std::weak_ptr<Node> Stage::showMessageBox(const std::string& message, const std::string& title) {
    // The text may be a host's.
    base::trace("message box: {}: {}", base::escaped(title), base::escaped(message));
    return overlay_->add<Dialog>(base::tr(title), base::tr(message),
                                 std::vector<Dialog::Choice>{{base::tr("OK")}});
}

std::vector<Node*> Stage::shownRoots() const {
    if (scenes_.empty()) return {overlay_.get()};
    return {scenes_.back().get(), overlay_.get()};
}

// A scene on its way out takes no input, or a quick second click would act twice.
Node* Stage::inputRoot() const {
    if (!overlay_->children().empty()) return overlay_->children().back().get();
    return nextScenes_ ? nullptr : runningScene().get();
}

void Stage::collectActive(Node& node, std::vector<std::shared_ptr<Node>>& active) {
    if (node.updates_ || !node.timers_.empty() || !node.animations_.empty()) {
        active.push_back(node.shared_from_this());
    }
    for (const auto& child : node.children_) collectActive(*child, active);
}

void Stage::advance(float seconds) {
    base::runPostedFunctions();
    for (Node* root : shownRoots()) {
        std::vector<std::shared_ptr<Node>> active;
        collectActive(*root, active);
        for (const auto& node : active) node->advanceAnimations(seconds);
        for (const auto& node : active) node->advanceTimers(seconds);
        for (const auto& node : active) {
            if (node->updates_ && node->isWithin(*root)) node->update(seconds);
        }
    }
}

void Stage::paint(Painter& painter) {
    for (const auto& [node, placement] : inDrawOrder(shownRoots())) {
        painter.place(placement);
        node->draw(painter);
    }
}

}  // namespace engine
