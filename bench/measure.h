// What the benchmarks measure with: processor time, so that load on the
// machine does not count, and medians of contenders that take turns.
#pragma once

#include <time.h>

#include <algorithm>
#include <utility>
#include <vector>

inline double ProcessorSeconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The median seconds of a and b, each of which runs once and says how long
// it took, over `rounds` rounds in which they take turns, the first of each
// round alternating so that neither profits from a warm start.
template <typename A, typename B>
std::pair<double, double> MedianSeconds(int rounds, A a, B b) {
  std::vector<double> timesA, timesB;
  for (int round = 0; round < rounds; ++round) {
    if (round % 2) {
      timesA.push_back(a());
      timesB.push_back(b());
    } else {
      timesB.push_back(b());
      timesA.push_back(a());
    }
  }
  return {Median(timesA), Median(timesB)};
}
