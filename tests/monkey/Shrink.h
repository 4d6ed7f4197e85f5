// Delta debugging over a list of steps: finds a short sublist that still fails, so that a failure found after
// thousands of random steps can be read and replayed as a handful.
#pragma once

#include <QDeadlineTimer>

#include <functional>
#include <vector>

namespace test {

// Removes ever smaller chunks of the list for as long as what is left still fails, and stops trying when the time is
// up. `fails` is never asked about the whole list, which is known to fail.
// Before that it tries the shortest tail that fails alone.
template <class T>
std::vector<T> Shrink(std::vector<T> steps, const std::function<bool(const std::vector<T>&)>& fails, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Most failures need only the last few steps, and a short tail is quick to try.
    for (size_t tail = 1; tail < steps.size() / 2 && !deadline.hasExpired(); tail *= 2) {
        std::vector<T> last(steps.end() - static_cast<std::ptrdiff_t>(tail), steps.end());
        if (fails(last)) {
            steps = std::move(last);
            break;
        }
    }
    size_t chunks = 2;
    while (steps.size() >= 2 && !deadline.hasExpired()) {
        const size_t chunk = (steps.size() + chunks - 1) / chunks;
        bool removed = false;
        // From the end, since the steps that matter are mostly close to the failure.
        for (size_t end = steps.size(); end > 0 && !deadline.hasExpired();) {
            const size_t begin = end > chunk ? end - chunk : 0;
            std::vector<T> rest(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(begin));
            rest.insert(rest.end(), steps.begin() + static_cast<std::ptrdiff_t>(end), steps.end());
            if (!rest.empty() && fails(rest)) {
                steps = std::move(rest);
                removed = true;
            }
            end = begin;
        }
        if (removed)
            chunks = std::max<size_t>(chunks - 1, 2);
        else if (chunk == 1)
            break;
        else
            chunks = std::min(chunks * 2, steps.size());
    }
    return steps;
}

} // namespace test
