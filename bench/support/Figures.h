#pragma once

#include <algorithm>
#include <vector>

namespace benchsupport {

// The smallest and the middle value of a benchmark's rounds.
struct Figures {
    double min = 0;
    double median = 0;

    static Figures of(std::vector<double> values) {
        if (values.empty()) {
            return {};
        }
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        const double median =
            values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
        return {values.front(), median};
    }
};

}  // namespace benchsupport
