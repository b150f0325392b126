#include "platform/ads/AdWorker.h"

namespace platform {

AdWorker::AdWorker(Mode mode) : mode_(mode), workThread_(std::this_thread::get_id()) {
    if (mode_ == Mode::OwnThread) {
        thread_ = std::thread([this] { runLoop(); });
        workThread_ = thread_.get_id();
    }
}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void AdWorker::post(double delaySeconds, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        // With the clock at 2.0, a delay of 1.5 is due at 3.5; a zero or negative delay is due at
        // 2.0 and can run without another advance.
        pending_.push_back(
            {now_ + (delaySeconds > 0 ? delaySeconds : 0), nextOrder_++, std::move(work)});
    }
    wake_.notify_all();
}

void AdWorker::advance(double seconds) {
    std::unique_lock lock(mutex_);
    if (seconds > 0) now_ += seconds;
    if (mode_ == Mode::Inline) {
        runDueInline(lock);
        return;
    }
    // With nothing due the thread has nothing to run: waking it would cost two thread switches
    // a frame for nothing.
    if (!running_ && nextDue() < 0) return;
    wake_.notify_all();
    idle_.wait(lock, [this] { return !running_ && nextDue() < 0; });
}

double AdWorker::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

int AdWorker::nextDue() const {
    int best = -1;
    for (size_t i = 0; i < pending_.size(); ++i) {
        const Work& work = pending_[i];
        if (work.dueTime > now_) continue;
        if (best < 0 || work.dueTime < pending_[static_cast<size_t>(best)].dueTime ||
            (work.dueTime == pending_[static_cast<size_t>(best)].dueTime &&
             work.order < pending_[static_cast<size_t>(best)].order)) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

void AdWorker::runDueInline(std::unique_lock<std::mutex>& lock) {
    // Work may post more work, due at once or later: the loop picks it up as the thread would.
    for (int index = nextDue(); index >= 0 && !stopping_; index = nextDue()) {
        std::function<void()> run = std::move(pending_[static_cast<size_t>(index)].run);
        pending_.erase(pending_.begin() + index);
        lock.unlock();
        run();
        run = nullptr;
        lock.lock();
    }
}

void AdWorker::runLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || nextDue() >= 0; });
        if (stopping_) return;
        auto index = static_cast<size_t>(nextDue());
        // Taken out and erased before unlocking, because a post made during the run may move the
        // vector's elements and the index would no longer hold.
        std::function<void()> run = std::move(pending_[index].run);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
        running_ = true;
        lock.unlock();
        run();
        run = nullptr;  // released on this thread, before the main thread hears it is done
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
}

}  // namespace platform
