#pragma once
// Pauses between attempts at a service that does not answer: every failure in a row doubles the
// pause up to a cap, spread by a random share so that many clients do not come back in step, and
// a success ends the pause. The pause runs on the steady wall clock: a service does not recover
// faster because a headless run's frames (and game clocks) run faster than real time.
#include <functional>
#include <mutex>

namespace plat {

class RetryBackoff {
public:
    RetryBackoff(double firstSeconds, double capSeconds, double jitter = 0.2);
    ~RetryBackoff();
    RetryBackoff(const RetryBackoff&) = delete;
    RetryBackoff& operator=(const RetryBackoff&) = delete;

    // True when no pause is running (no failure yet, or the pause is over).
    bool Ready() const;
    // A failed attempt: the next one waits the grown pause.
    void Failed();
    void Succeeded();
    int Failures() const;
    // Seconds left of the running pause, 0 when ready.
    double Remaining() const;
    // The pause that follows `failures` failures in a row, before the random spread.
    double PauseAfter(int failures) const;

    // Seconds on a monotonic clock; tests replace it (nullptr restores the steady clock).
    static void SetClockForTests(std::function<double()> clock);
    static double Now();
    // Ends the pause of every back-off of the process (tests that bring a service up again).
    static void ResetAllForTests();

private:
    double m_First, m_Cap, m_Jitter;
    mutable std::mutex m_Mutex;
    int m_Failures = 0;
    double m_ReadyAt = 0;
};

}  // namespace plat
