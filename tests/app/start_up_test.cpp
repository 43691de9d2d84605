// From the launch to the mode menu, and the consent.
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "app/vantorel_app.h"
#include "base/files.h"
#include "consent/consent.h"
#include "db/sqlite_manager.h"
#include "menus/start_game_scene.h"
#include "support/screen_driver.h"
#include "support/trace_capture.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Launches the application for each test. The package folder is a global setting, so the
// destructor puts back the one that `package` recorded before the test could switch it.
class StartUp : public testing::Test {
protected:
    StartUp() { setenv("LC_ALL", "C", true); }
    ~StartUp() override { base::setPackageFolder(package); }

    void launch() {
        app.launch();
        // One frame, which leaves the title on the screen.
        driver.step();
    }

    // Switches to a copy of the package and returns where the file was in it.
    fs::path usePackageWithout(const std::string& file) {
        const fs::path copy = base::writableFolder() / "package";
        // Existing files are not overwritten, so a second call in the same writable folder would
        // throw.
        fs::copy(package, copy, fs::copy_options::recursive);
        base::setPackageFolder(copy);
        // Looked up after the switch. Before it, the path would lead into the real package and the
        // next line would delete the file there.
        const fs::path place = base::fullPath(file);
        fs::remove(place);
        return place;
    }

    const fs::path package = base::packageFolder();
    SQLiteManager& database = *SQLiteManager::getInstance();
    support::ScreenDriver driver;
    VantorelApp app;
};

TEST_F(StartUp, ShowsTheTitleForASecondAndThenTheModeMenu) {
    launch();
    EXPECT_THAT(database.selectAllUSettingsData(), ElementsAre(100));
    // launch() has used up one frame, so this ends exactly at one second with the title still up;
    // the step after it brings the menu.
    driver.advance(1 - driver.kFrame);
    EXPECT_THAT(driver.texts(), ElementsAre("Vantorel"));
    driver.step();
    EXPECT_THAT(driver.texts(), ElementsAre("Network Game", "Local Game"));

    EXPECT_FALSE(driver.stage().isQuitting());
    driver.pressBack();
    EXPECT_TRUE(driver.stage().isQuitting());
}

TEST_F(StartUp, SpeaksJapaneseOnlyInAJapaneseLocale) {
    const struct {
        const char* all;
        const char* lang;
        // An empty LC_ALL counts as unset and leaves the choice to LANG, while a filled one wins
        // over it. A bare "ja" is enough, but "jam" is another language, so comparing the first
        // two letters would not do.
        bool english;
    } cases[] = {{"", "ja_JP.UTF-8", false},
                 {"de_DE", "ja_JP", true},
                 {"ja", "", false},
                 {"", "jam_JM", true}};
    // LC_MESSAGES ranks between the two variables and could decide a case from outside.
    unsetenv("LC_MESSAGES");
    for (const auto& [all, lang, english] : cases) {
        setenv("LC_ALL", all, true);
        setenv("LANG", lang, true);
        // The same application is launched anew for each case and has to read the variables again.
        launch();
        EXPECT_TRUE(driver.shows("Vantorel"));
        driver.advance(1);
        EXPECT_EQ(driver.shows("Local Game"), english) << all << ' ' << lang;
    }
}

TEST_F(StartUp, FallsBackOnEnglishWithoutItsCatalogue) {
    // Has to exist before the launch, when the message is traced.
    const support::TraceCapture traces;
    setenv("LC_ALL", "ja_JP", true);
    usePackageWithout("ja.mo");
    launch();
    driver.advance(1);
    EXPECT_TRUE(driver.shows("Local Game"));
    EXPECT_THAT(traces.text(), HasSubstr("Read localization file for language ja failed"));
}

TEST_F(StartUp, ReachesTheTitleWithNoSoundToWaitFor) {
    // The temporary stream is closed at the end of this statement, so the launch reads a complete
    // list with no sounds in it.
    std::ofstream(usePackageWithout("sounds.plist")) << "<plist><dict/></plist>";
    launch();
    EXPECT_TRUE(driver.running<StartGameScene>());
}

TEST_F(StartUp, TellsOnceOfADamagedDatabaseAndGoesOn) {
    // The file is filled with text that is no database before anything opens it.
    std::ofstream(SQLiteManager::file()) << std::string(4096, 'x');
    launch();
    driver.advance(2);
    EXPECT_THAT(driver.texts(), Contains(HasSubstr(SQLiteManager::file().string())));
    driver.tap("OK");
    // The menu's texts stand alone, so no second box has followed.
    EXPECT_THAT(driver.texts(), ElementsAre("Network Game", "Local Game"));
}

TEST_F(StartUp, ThePrivacyFormStoresAChoiceAndNothingWithoutOne) {
    launch();
    driver.advance(1);
    askForConsentChange();
    driver.tap("Non-personalized ads");
    EXPECT_EQ(database.nonpersonalized(), 1);

    askForConsentChange();
    // The form ends with the present choice on a line of its own. The line break in the pattern
    // tells it from the button with the same label.
    EXPECT_THAT(driver.texts(), Contains(testing::EndsWith("\nNon-personalized ads")));
    driver.pressBack();
    EXPECT_EQ(database.nonpersonalized(), 1);
    // Back closes the form and keeps the stored choice; on the bare mode menu it would quit.
    EXPECT_FALSE(driver.stage().isQuitting());

    askForConsentChange();
    driver.tap("Personalized ads");
    EXPECT_EQ(database.nonpersonalized(), 0);
}

TEST_F(StartUp, AConsentAnswerFromAnotherThreadIsStoredAndHeardOnTheEngineThread) {
    launch();
    const auto answers = std::make_shared<std::vector<int>>();
    // The callback shares ownership of the list, so it stays valid however long the callback is
    // kept.
    askForConsent([answers](int answer) { answers->push_back(answer); });
    // Joined at once, so the checks below see the database after the answer. The value is stored
    // on that thread, but the callback waits for the next frame of the engine.
    std::jthread(consentCallback, true).join();
    EXPECT_EQ(database.nonpersonalized(), 1);
    EXPECT_THAT(*answers, ElementsAre());
    driver.step();
    EXPECT_THAT(*answers, ElementsAre(1));
}

// Each operation has a connection of its own, so answers on other threads spoil no other work.
TEST_F(StartUp, ConsentAnswersOnOtherThreadsLeaveTheEngineThreadsWorkAlone) {
    database.setUp();
    const auto answer = [](bool first) {
        // The two threads give opposite answers at each i: for i = 0 the first sends true and the
        // other false.
        for (int i = 0; i < 100; ++i) returnFromJava((i % 2 == 0) == first);
    };
    std::jthread one(answer, true);
    std::jthread other(answer, false);
    for (int volume = 0; volume < 100; ++volume) {
        ASSERT_TRUE(database.updateUSettingsData(volume));
        // An ASSERT that leaves early is no trouble for the threads, as a jthread joins when it is
        // destroyed.
        ASSERT_EQ(database.soundVolume(), volume);
    }
    one.join();
    other.join();
    // Sent after both joins, so this is certain to be the last answer and the result is known.
    returnFromJava(true);
    EXPECT_EQ(database.nonpersonalized(), 1);
}

}  // namespace
