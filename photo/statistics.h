// Robust statistics of the photo reader: medians and quantiles that a few
// glints or shadows cannot pull.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace tavrix::photo {

// The value at fraction q (0 to 1) of the sorted values; 0 when empty.
inline double Quantile(std::vector<double> values, double q) {
    if (values.empty())
        return 0;
    auto at = values.begin() + std::ptrdiff_t(std::lround(q * double(values.size() - 1)));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The upper median; 0 when empty.
inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace tavrix::photo
