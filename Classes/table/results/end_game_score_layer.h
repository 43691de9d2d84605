// The final ranking, which covers the table or the replay viewer and leads back to the menu.
#pragma once

#include <memory>

#include "table/model/table_state.h"
#include "table/results/closing_ad.h"
#include "table/results/result_parts.h"
#include "table/table_menus.h"

class EndGameScoreLayer : public look::Panel {
public:
    // OK stops the per-frame step of the panel's parent and calls `closeClient`, perhaps more than
    // once. `table` has applied "end_game".
    static std::shared_ptr<EndGameScoreLayer> create(
        const table::TableState& table, const ResultContext& context, TableMenus& menus,
        look::Action closeClient = [] {});
    EndGameScoreLayer(const table::TableState& table, const ResultContext& context,
                      TableMenus& menus, look::Action closeClient);

private:
    void update(float seconds) override;
    void menuCloseCallback();
    void leave();

    static inline int attemptLoadAdCounter_ = 0;

    const ResultContext context_;
    TableMenus& menus_;
    look::Action close_client_;
    ClosingAd ad_;
};
