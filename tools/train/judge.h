// Who rates the answers in a training game: the teacher or the network being trained.
#pragma once

#include <vector>

#include "SUO/networks.h"
#include "train/training_model.h"

namespace train {

class Judge {
public:
    virtual ~Judge() = default;

    // Logits, of which only those of `options` count. `reading` is of the planes as they stand.
    virtual Logits rate(const mahjong::Question& question, const Reading& reading,
                        const Options& options) = 0;

    // Logits for the discard that would follow the question's chi or pon.
    virtual Logits foresee_discard(const mahjong::Question& question) = 0;
};

class NetworkJudge : public Judge {
public:
    explicit NetworkJudge(TrainingModel& model) : model_(model) {}

    Logits rate(const mahjong::Question&, const Reading& reading, const Options&) override {
        return reading.logits;
    }
    Logits foresee_discard(const mahjong::Question& question) override {
        return model_.read(question.input()).logits;
    }

private:
    TrainingModel& model_;
};

// Its logits are its values over a temperature, so that near ties stay near ties.
class TeacherJudge : public Judge {
public:
    Logits rate(const mahjong::Question& question, const Reading& reading,
                const Options& options) override;
    Logits foresee_discard(const mahjong::Question& question) override;
};

}  // namespace train
