// A bootstrap interval for the mean of a small sample from a bounded range.
#pragma once

#include <vector>

struct ConfidenceInterval {
    struct Params {
        double min = 0.0;
        double max = 1.0;
        double conf_level = 0.95;
    };

    double lower;
    double upper;

    // Both ends of the range join the sample, so that even one value gives an honest width.
    static ConfidenceInterval calculate(const std::vector<int>& sample, const Params& params);
};
