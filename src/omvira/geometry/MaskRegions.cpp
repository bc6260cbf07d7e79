/*
 * Labels connected cells with a union-find over runs in place of single cells. Find collects the
 * runs row by row and joins each row to the one before; once all rows are joined, NumberRegions
 * gives out the region numbers and adds up the sizes. `runs` and `parents` share their indices and
 * must grow together.
 */
#include "omvira/geometry/MaskRegions.h"

#include <algorithm>

namespace omvira {

void MaskRegions::Find(MaskView mask, int width, int height, bool value, Connection connection) {
    runs.clear();
    parents.clear();
    int lowerStart = 0;
    for (int row = 0; row < height; ++row) {
        const int upperStart = static_cast<int>(runs.size());
        AddRuns(mask.subspan(width * row, width), row, value);
        JoinRows(lowerStart, upperStart, connection == Connection::SidesAndCorners ? 1 : 0);
        lowerStart = upperStart;
    }
    NumberRegions();
}

void MaskRegions::AddRuns(MaskView cells, int row, bool value) {
    ForEachRun(cells, value, [&](int start, int end) {
        parents.push_back(static_cast<int>(runs.size()));
        runs.push_back({row, start, end});
    });
}

// Walks both rows in step. With reach 0 the runs [0, 3) and [3, 5) stay apart, as 3 < 3 fails;
// with reach 1 they touch at a corner and join.
void MaskRegions::JoinRows(int lowerStart, int upperStart, int reach) {
    int lower = lowerStart;
    int upper = upperStart;
    while (lower < upperStart && upper < std::ssize(runs)) {
        if (runs[lower].start < runs[upper].end + reach && runs[upper].start < runs[lower].end + reach) {
            const int a = RootOf(lower);
            const int b = RootOf(upper);
            // The lower index becomes the root, so a parent never comes after its child.
            // NumberRegions needs this.
            parents[std::max(a, b)] = std::min(a, b);
        }
        // The run that ends first can't meet a later run of the other row, since runs of one row
        // have a gap between them.
        ++(runs[lower].end < runs[upper].end ? lower : upper);
    }
}

int MaskRegions::RootOf(int run) {
    while (parents[run] != run) {
        // Skipping to the grandparent shortens the path for later searches and still points to an
        // earlier run.
        parents[run] = parents[parents[run]];
        run = parents[run];
    }
    return run;
}

void MaskRegions::NumberRegions() {
    sizes.clear();
    for (int i = 0; i < std::ssize(runs); ++i) {
        Run& run = runs[i];
        if (parents[i] == i) {
            run.region = static_cast<int>(sizes.size());
            sizes.push_back(0);
        } else {
            // The parent has a smaller index, so its region is already set, even when it is not
            // the root.
            run.region = runs[parents[i]].region;
        }
        sizes[run.region] += run.end - run.start;
    }
}

}  // namespace omvira
