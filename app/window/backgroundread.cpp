// The readings' threads, their patience, and the generation that keeps a superseded answer off the screen.
#include "app/window/backgroundread.h"

#include <QThread>
#include <algorithm>

namespace tarnholt {

// Runs each reading on a thread of its own and settles whether its answer still counts. launch()
// first blocks for the patience; a slower answer arrives through the thread's finished signal.
// Both ways end in handBack(), where the job's generation must match the current one.
BackgroundRead::BackgroundRead(QObject* parent) : QObject(parent) {}

BackgroundRead::~BackgroundRead() {
    ++generation_;
    for (QThread* thread : threads_) {
        // A QThread must not be destroyed while it runs.
        thread->wait();
        delete thread;
    }
}

void BackgroundRead::launch(std::function<void()> work, std::function<void()> done) {
    auto job = std::make_shared<Job>(Job{++generation_, false, std::move(done)});
    QThread* thread = QThread::create(std::move(work));
    threads_.push_back(thread);
    // Emitted on the reading's thread, so queued to this object's.
    connect(thread, &QThread::finished, this, [this, thread, job] {
        threads_.erase(std::remove(threads_.begin(), threads_.end(), thread), threads_.end());
        thread->deleteLater();
        handBack(job);
    });
    thread->start();
    // A negative patience counts as 0; cast as it is, it would become a huge wait.
    if (thread->wait(static_cast<unsigned long>(std::max<std::chrono::milliseconds::rep>(patience_.count(), 0)))) {
        handBack(job);
        return;
    }
    setBusy(true);
}

void BackgroundRead::handBack(const std::shared_ptr<Job>& job) {
    // A quick reading comes here twice, from launch() and then from the queued finished signal;
    // the flag keeps done() to one call. If reading 2 starts while 1 runs, job 1 finds generation
    // 2 and leaves the busy state alone.
    if (job->handedBack || job->generation != generation_) return;
    job->handedBack = true;
    setBusy(false);
    job->done();
}

void BackgroundRead::supersede() {
    ++generation_;
    setBusy(false);
}

void BackgroundRead::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    emit busyChanged(busy);
}

}  // namespace tarnholt
