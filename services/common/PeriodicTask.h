#pragma once
// Runs a job on its own thread every interval until stopped (also at destruction); the stop
// wakes it at once rather than waiting out the interval.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace svc {

class PeriodicTask {
public:
    PeriodicTask() = default;
    ~PeriodicTask() { Stop(); }
    PeriodicTask(const PeriodicTask&) = delete;
    PeriodicTask& operator=(const PeriodicTask&) = delete;

    // The first run comes one interval after the start.
    void Start(std::chrono::milliseconds interval, std::function<void()> job);
    void Stop();

private:
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stop = false;
    std::thread m_Thread;
};

}  // namespace svc
