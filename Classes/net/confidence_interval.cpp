/*
 * Estimates the interval by drawing 1000 resamples with replacement, sorting their means and
 * reading off two quantiles.
 */
#include "net/confidence_interval.h"

#include <algorithm>
#include <random>

namespace {

constexpr std::size_t kResamples = 1000;
// A Mersenne Twister seeded with a single word needs a while to mix it through its state.
constexpr unsigned long long kWarmUpDraws = 700'000;

}  // namespace

ConfidenceInterval ConfidenceInterval::calculate(const std::vector<int>& sample,
                                                 const Params& params) {
    std::vector<double> values(sample.begin(), sample.end());
    // Keeps the values non-empty, so the upper bound of pick can't wrap round for an empty sample.
    values.insert(values.end(), {params.min, params.max});

    std::mt19937 generator(std::random_device("/dev/urandom")());
    generator.discard(kWarmUpDraws);
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);

    std::vector<double> means(kResamples);
    for (double& mean : means) {
        for (std::size_t i = 0; i < values.size(); ++i) mean += values[pick(generator)];
        mean /= static_cast<double>(values.size());
    }
    std::ranges::sort(means);

    const auto quantile = [&](double share) {
        // The cap matters at a share of 1, which would give index 1000, one past the end.
        return means[std::min(static_cast<std::size_t>(share * kResamples), kResamples - 1)];
    };
    // A level of 0.95 leaves 0.025 at each end, so the results are means[25] and means[975].
    const double tail = (1.0 - params.conf_level) * 0.5;
    return {quantile(tail), quantile(1.0 - tail)};
}
