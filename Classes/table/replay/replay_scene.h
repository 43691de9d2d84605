// The replay viewer: plays one game log on the table, a line for each tap or each second of AUTO.
// It trusts nothing in the log; whatever it can't use ends the replay with a message.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "table/banner_ad.h"
#include "table/kit/look.h"
#include "table/model/hand_result.h"
#include "table/model/table_model.h"
#include "table/table_menus.h"
#include "table/table_view.h"
#include "table/toggle_sprite.h"

class ReplayScene : public look::Screen {
public:
    // When the log can't be read, the scene's first frame says so and leaves for the menu.
    static std::shared_ptr<ReplayScene> createScene(std::filesystem::path path, Protocol protocol,
                                                    TableMenus& menus);
    ReplayScene(std::filesystem::path path, Protocol protocol, TableMenus& menus);

    const table::TableState& state() const { return model_.state(); }
    const TableView& view() const { return *tableLayer_; }
    // Whether a banner or a result is under way, which holds up VIEW and the log.
    bool busy() const { return banners_ > 0 || !results_.empty(); }

private:
    void update(float seconds) override;
    bool isCutShort() const;
    void showEndOfLog();
    std::shared_ptr<ToggleSprite> addButton(std::string_view key, float up);
    void step(engine::Point tapped);
    void setAuto(bool on);
    void autoStep();

    void read_log(const std::filesystem::path& path);
    void readLine(const char* reader);
    void queueProcessing();
    void onEvent(const mahjong::Action& event);
    void onHandOver(const mahjong::Action& event);
    void openNextResult();

    void orAbandon(const std::function<void()>& work);
    void abandon(std::string_view why);

    const Protocol protocol_;
    TableMenus& menus_;
    const bool hasBannerAd_;

    std::istringstream log_;
    std::deque<mahjong::Action> queue_;
    table::TableModel model_;
    int viewPoint_ = 0;
    bool autoOff_ = true;
    bool abandoned_ = false;
    int banners_ = 0;                        // The two of a double ron run side by side.
    std::deque<table::HandResult> results_;  // Announced, and waiting for their screens.

    BannerAd banner_;
    std::shared_ptr<TableView> tableLayer_;
    std::shared_ptr<ToggleSprite> viewPointButton_;
    std::shared_ptr<ToggleSprite> toggleButton_;
    std::shared_ptr<engine::Label> hint_;  // Stands where the first hand will lie.
    std::shared_ptr<engine::Node> endNotice_;
};
