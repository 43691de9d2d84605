// The result of one hand, a win or a draw. It is pushed over the table or the replay viewer, and
// pops itself.
#pragma once

#include <memory>

#include "table/model/hand_result.h"
#include "table/results/closing_ad.h"
#include "table/results/result_parts.h"

class EndKyoukuScene : public look::Screen {
public:
    static std::shared_ptr<EndKyoukuScene> createScene(table::HandResult result,
                                                       const ResultContext& context);
    EndKyoukuScene(table::HandResult result, const ResultContext& context);

private:
    void update(float seconds) override;
    void onSingleTapButton(const engine::Node& button, engine::Point point);
    void close();

    void showWin();
    void showDraw();
    void addYakuList();
    void addYaku(std::size_t index, engine::Node& row) const;
    void setDraw();
    // These stand a number of rows below the yaku list.
    void setSticksSprite(float rows);
    void setHoraSprite(float rows);
    void setScoresSprite(float rows);
    void setButton(float rows);
    void hang(engine::Node& panel, float rows, float across = 0.5f) const;
    float below(float rows) const;

    bool isWin() const { return result_.event.is("hora"); }
    bool isYakuman() const;

    static inline int attemptLoadAdCounter_ = 0;

    const table::HandResult result_;
    const ResultContext context_;
    const bool interstitials_;
    const float list_height_;
    ClosingAd ad_;
};
