// A frame busier than any table: 300 tiles, laid out anew, and 30 labels at 1280x720.
#include <benchmark/benchmark.h>

#include "engine/viewport.h"
#include "engine/window.h"
#include "support/screen_driver.h"
#include "table/kit/look.h"
#include "table/kit/pai2d.h"

namespace {

class BusyScene : public look::Screen {
public:
    // In each frame either one tile blinks or the whole screen changes.
    BusyScene(int tileCount, bool allChanges) : allChanges_(allChanges) {
        for (int i = 0; i < tileCount; ++i)
            tiles_.push_back(add<Pai2D>(mahjong::Pai::from_id(i % 34)));
        for (int i = 0; i < 30; ++i)
            labels_.push_back(
                look::addLabel(*this, "", 40, {i % 10 * 210.0f + 150, i / 10 * 50.0f + 1100}));
        startUpdates();
    }

private:
    void update(float) override {
        ++frame_;
        for (int i = 0; i < std::ssize(tiles_); ++i) {
            Pai2D& tile = *tiles_[i];
            const bool inHand = i < 14;
            tile.setRepresent(inHand ? "tehai0" : i / 22 % 2 ? "kawa0" : "kawa1");
            tile.setScale(look::kScale);
            tile.setLocalZ(-i);
            tile.setPosition(inHand ? engine::Point{i * 135.0f + 200, 100}
                                    : engine::Point{i % 22 * 95.0f + 100, i / 22 * 60.0f + 240});
        }
        tiles_[0]->setVisible(frame_ % 2);
        if (allChanges_) children().front()->setColor(frame_ % 2 ? engine::kWhite : engine::kRed);
        for (const auto& label : labels_) label->setText("東 25000");
    }

    std::vector<std::shared_ptr<Pai2D>> tiles_;
    std::vector<std::shared_ptr<engine::Label>> labels_;
    bool allChanges_;
    int frame_ = 0;
};

// Our own share: stepping, ordering and batching, without the GL driver.
void FrameWithoutDriver(benchmark::State& state) {
    support::ScreenDriver driver;
    driver.show(std::make_shared<BusyScene>(state.range(), false));
    for (auto _ : state) {
        driver.step();
        engine::Painter painter(engine::Viewport(driver.stage().display().pixels).pixelsPerUnit);
        driver.stage().paint(painter);
        state.counters["draw_calls"] = painter.list().batches.size();
    }
}
BENCHMARK(FrameWithoutDriver)->Arg(300)->Unit(benchmark::kMillisecond);

// The whole frame, read back so that the driver has finished it. The CPU time is that of all
// threads. A late-game table has about 150 sprites.
void FrameRasterised(benchmark::State& state) {
    support::ScreenDriver driver;
    driver.show(std::make_shared<BusyScene>(state.range(0), state.range(1)));
    driver.capture();
    for (auto _ : state) {
        driver.step();
        benchmark::DoNotOptimize(driver.capture());
    }
}
BENCHMARK(FrameRasterised)
    ->ArgsProduct({{150, 300}, {false, true}})
    ->ArgNames({"sprites", "all_changes"})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
