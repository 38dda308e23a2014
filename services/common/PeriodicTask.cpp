/*
 * Runs the job on a worker thread with the mutex released, so Stop can raise the flag during a run
 * and then waits in join until that run ends.
 */
#include "services/common/PeriodicTask.h"

namespace svc {

void PeriodicTask::Start(std::chrono::milliseconds interval, std::function<void()> job) {
    // Assigning over a joinable std::thread terminates the process, so an earlier worker is joined
    // first.
    Stop();
    m_Stop = false;
    m_Thread = std::thread([this, interval, job = std::move(job)] {
        std::unique_lock<std::mutex> lock(m_Mutex);
        while (!m_Wake.wait_for(lock, interval, [this] { return m_Stop; })) {
            lock.unlock();
            job();
            lock.lock();
        }
    });
}

void PeriodicTask::Stop() {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) m_Thread.join();
}

}  // namespace svc
