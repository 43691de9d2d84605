/*
 * Brings the game from an empty window to the title screen. The engine asks for the view settings
 * and calls launch, which prepares files, advertising, language, database and sprites in a fixed
 * order and ends by queuing the sounds; a sound's callback then opens the title. The database's
 * failure handler is installed on the way and taken out again by the destructor.
 */
#include "app/vantorel_app.h"

#include "app/database_alarm.h"
#include "base/catalogue.h"
#include "base/files.h"
#include "base/trace.h"
#include "db/sqlite_manager.h"
#include "engine/atlas.h"
#include "engine/property_list.h"
#include "menus/start_game_scene.h"
#include "services/ads.h"

namespace {

// Better to hear of these now than when a game is about to begin.
void requireGameFiles() {
    // The paths are dropped; the lookup is made only for the exception that a missing file raises.
    for (const char* name : {"data", "a", "b", "c", "d", "e"}) base::fullPath(name);
}

void showTitle() {
    base::trace("Load all sounds successfull");
    engine::stage().replaceScene(StartGameScene::createScene());
}

}  // namespace

VantorelApp::~VantorelApp() {
    // The database manager is a singleton that can outlive the application, while the handler
    // opens its boxes on the engine's stage.
    SQLiteManager::getInstance()->setFailureHandler({});
}

engine::ViewSettings VantorelApp::viewSettings() const {
    return {.name = "VantorelSSLUDS",
            .title = kTitle,
            .format = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8},
            .frameInterval = 1.0f / 60};
}

bool VantorelApp::launch() {
    // The search paths must be set first, because the later steps ask for files by bare name.
    base::setSearchPaths(base::defaultSearchPaths());
    requireGameFiles();
    initFirebase();
    loadLanguageFile();
    setSQLSettings();
    loadTextureAtlas();
    loadSounds();
    return true;
}

void VantorelApp::enterBackground() {
    engine::stage().setSuspended(true);
}

void VantorelApp::enterForeground() {
    engine::stage().setSuspended(false);
}

int VantorelApp::initFirebase() {
    base::trace("Initializing Firebase for Android.");
    base::trace("Initializing the GMA with Firebase API.");
    return services::startAds() ? 0 : -1;
}

void VantorelApp::loadLanguageFile() {
    base::Catalogue& catalogue = base::Catalogue::getInstance();
    catalogue.clear();
    const std::string language = engine::deviceLanguage();
    // For any other language the catalogue stays as cleared, and the texts remain English.
    if (language != "ja") return;

    std::string bytes;
    try {
        bytes = base::readFile("ja.mo");
    } catch (const base::FileError& error) {
        // The bytes stay empty here, so a missing file goes through the same check below as a
        // damaged one.
        base::trace("{}", error.what());
    }
    if (const auto error = catalogue.parse(bytes); error != base::Catalogue::Error::None) {
        base::trace("Read localization file for language {} failed with error {}", language,
                    static_cast<int>(error));
        base::warn("\"ja.mo\" is missing or damaged, so the game is in English");
    }
}

void VantorelApp::setSQLSettings() {
    SQLiteManager* const database = SQLiteManager::getInstance();
    // Installed before setUp so that a failure while the database is being opened reaches the user
    // too.
    database->setFailureHandler(DatabaseAlarm());
    database->setUp();
}

void VantorelApp::loadTextureAtlas() {
    engine::loadAtlas("all_sprites.plist");
    base::trace("Call loadTextureAtlas");
}

void VantorelApp::loadSounds() {
    const auto sounds = engine::readPropertyList("sounds.plist").members;
    // Without sounds no callback would ever run, so the title is shown directly and the loop below
    // makes no pass.
    if (sounds.empty()) showTitle();
    for (std::size_t number = 1; number <= sounds.size(); ++number) {
        // The captures are copies, since the callback may run after `sounds` is gone. With three
        // sounds, the callback of number 3 opens the title.
        engine::stage().audio().preload(sounds[number - 1].key, [number, last = sounds.size()] {
            base::trace("Load sound successfull {}", number);
            if (number == last) showTitle();
        });
    }
}
