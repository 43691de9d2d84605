// Every test starts in a writable folder of its own, with nothing posted and nothing translated.
#include <gmock/gmock.h>

#include <optional>

#include "base/catalogue.h"
#include "base/engine_thread.h"
#include "base/trace.h"
#include "support/environment.h"
#include "support/scratch_folder.h"

namespace {

// Google Test calls these before a fixture is constructed and after it is destroyed, so a
// fixture's members find the folder in place all their lives.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder_.emplace();
        // Set anew for each test, since a TraceCapture leaves no sink behind.
        if (support::tracesWanted()) base::setTraceSink(base::traceToStandardOutput);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        base::dropPostedFunctions();
        base::Catalogue::getInstance().clear();
        folder_.reset();
    }

    std::optional<support::ScratchFolder> folder_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership, so nothing here deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
