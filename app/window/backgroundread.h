#pragma once

// One reading at a time off the window's thread: its answer handed back on the window's thread, a newer one superseding
// it.

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QThread;

namespace tarnholt {

class BackgroundRead : public QObject {
    Q_OBJECT

public:
    explicit BackgroundRead(QObject* parent = nullptr);
    // Waits for the readings still running, whose answers are dropped.
    ~BackgroundRead() override;

    // How long start() waits for the answer before the reading goes on in
    // the background: a short read answers within the click that asked.
    void setPatience(std::chrono::milliseconds patience) { patience_ = patience; }
    // Runs on each reading's thread before it reads; a test makes the readings slow with it.
    void setBeforeEachRead(std::function<void()> hook) { beforeEachRead_ = std::move(hook); }

    // Runs `read` on a thread of its own and hands its answer to `done` on
    // this object's thread: at once when it comes within the patience, else
    // when it comes, never once another reading started or supersede() ran.
    template <class Answer>
    void start(std::function<Answer()> read, std::function<void(Answer)> done) {
        auto answer = std::make_shared<std::optional<Answer>>();
        launch(
            [read = std::move(read), answer, before = beforeEachRead_] {
                if (before) before();
                *answer = read();
            },
            [answer, done = std::move(done)] { done(std::move(**answer)); });
    }
    // The answer of the reading under way is dropped.
    void supersede();
    // A reading goes on in the background, its answer not yet handed back.
    bool busy() const { return busy_; }

signals:
    void busyChanged(bool busy);

private:
    struct Job {
        int generation;
        bool handedBack = false;
        std::function<void()> done;
    };
    void launch(std::function<void()> work, std::function<void()> done);
    void handBack(const std::shared_ptr<Job>& job);
    void setBusy(bool busy);

    std::chrono::milliseconds patience_{150};
    std::function<void()> beforeEachRead_;
    int generation_ = 0;
    bool busy_ = false;
    std::vector<QThread*> threads_;
};

}  // namespace tarnholt
