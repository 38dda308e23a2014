/*
 * Tracks the failures in a row and the moment the pause after them ends: Failed moves that moment
 * out, Succeeded clears it, and Ready and Remaining compare it with Now. Each object guards its
 * state with its own mutex. A process-wide registry under a second mutex lets ResetAllForTests
 * reach each live object.
 */
#include "platform/net/RetryBackoff.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace plat {

namespace {

std::function<double()>& TestClock() {
    static std::function<double()> clock;
    return clock;
}

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}

std::vector<RetryBackoff*>& Registry() {
    static std::vector<RetryBackoff*> all;
    return all;
}

double Spread(double jitter) {
    static std::mutex mutex;
    static std::minstd_rand rng{std::random_device{}()};
    std::lock_guard lock(mutex);
    return std::uniform_real_distribution<double>(1.0 - jitter, 1.0 + jitter)(rng);
}

}  // namespace

// A cap below the first pause is raised to it. Jitter stops at 0.9, so the factor from Spread
// stays at 0.1 or more and cannot cancel a pause or make it negative.
RetryBackoff::RetryBackoff(double firstSeconds, double capSeconds, double jitter)
    : m_First(firstSeconds),
      m_Cap(std::max(firstSeconds, capSeconds)),
      m_Jitter(std::clamp(jitter, 0.0, 0.9)) {
    std::lock_guard lock(RegistryMutex());
    Registry().push_back(this);
}

RetryBackoff::~RetryBackoff() {
    std::lock_guard lock(RegistryMutex());
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void RetryBackoff::ResetAllForTests() {
    std::lock_guard lock(RegistryMutex());
    // Lock order is registry first, then the object's own mutex, which Succeeded takes.
    for (RetryBackoff* b : Registry()) b->Succeeded();
}

void RetryBackoff::SetClockForTests(std::function<double()> clock) {
    TestClock() = std::move(clock);
}

double RetryBackoff::Now() {
    if (TestClock()) return TestClock()();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double RetryBackoff::PauseAfter(int failures) const {
    if (failures <= 0) return 0;
    double pause = m_First;
    // With a first pause of 1 and a cap of 5, failures 1 to 4 give 1, 2, 4 and 5 (8 cut to the
    // cap).
    for (int i = 1; i < failures && pause < m_Cap; ++i) pause *= 2;
    return std::min(pause, m_Cap);
}

bool RetryBackoff::Ready() const {
    std::lock_guard lock(m_Mutex);
    return m_Failures == 0 || Now() >= m_ReadyAt;
}

void RetryBackoff::Failed() {
    std::lock_guard lock(m_Mutex);
    // Requests that were under way together fail together: they count as one failure.
    if (m_Failures > 0 && Now() < m_ReadyAt) return;
    ++m_Failures;
    // The spread comes after the cap, so a capped pause of 10 with jitter 0.2 lasts 8 to 12
    // seconds.
    m_ReadyAt = Now() + PauseAfter(m_Failures) * Spread(m_Jitter);
}

void RetryBackoff::Succeeded() {
    std::lock_guard lock(m_Mutex);
    m_Failures = 0;
    m_ReadyAt = 0;
}

int RetryBackoff::Failures() const {
    std::lock_guard lock(m_Mutex);
    return m_Failures;
}

double RetryBackoff::Remaining() const {
    std::lock_guard lock(m_Mutex);
    if (m_Failures == 0) return 0;
    return std::max(0.0, m_ReadyAt - Now());
}

}  // namespace plat
