/*
 * Shows the title for one second, then opens the mode menu with the consent known by then. The
 * timer doesn't wait for the answer, and no answer counts as a refusal.
 */
#include "menus/start_game_scene.h"

#include "consent/consent.h"
#include "engine/stage.h"
#include "menus/choose_type_game_scene.h"

namespace {

constexpr float kTitleFontSize = look::kScale * 72;
constexpr float kTitleSeconds = 1;

}  // namespace

StartGameScene::StartGameScene() {
    look::addLabel(*this, "Vantorel", kTitleFontSize, size().center());
    scheduleOnce("hand over", kTitleSeconds, [this] { transitionToChooseTypeGameScene(); });
}

std::shared_ptr<StartGameScene> StartGameScene::createScene() {
    auto scene = std::make_shared<StartGameScene>();
    // Asked here and not in the constructor, since a weak pointer needs the finished shared one.
    // An answer that comes after the scene is gone is dropped.
    askForConsent([weak = std::weak_ptr(scene)](int consent) {
        if (const auto title = weak.lock()) title->callback(consent != 0);
    });
    return scene;
}

void StartGameScene::transitionToChooseTypeGameScene() {
    engine::stage().replaceScene(ChooseTypeGameScene::createScene(true, consent_.value_or(false)));
}
