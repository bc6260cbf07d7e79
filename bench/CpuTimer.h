#pragma once

#include <ctime>

/// Adds up the processor time of this thread, which a busy machine disturbs far less than the time on the wall.
class CpuTimer {
public:
    void Start() { startedAt = NowMs(); }
    void Stop() { totalMs += NowMs() - startedAt; }

    template <class Work>
    void Time(Work work) {
        Start();
        work();
        Stop();
    }

    [[nodiscard]] double Ms() const { return totalMs; }

private:
    static double NowMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    }

    double startedAt = 0.0;
    double totalMs = 0.0;
};
