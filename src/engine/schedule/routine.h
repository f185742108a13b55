// Routines: lazy, move-only C++20 coroutines that a behaviour starts and the engine resumes.
//
//   engine::Routine Spawner::InitEnemy() {
//       while (true) { Spawn(); co_await engine::WaitForSeconds{0.5f}; }
//   }
//   StartCoroutine("InitEnemy", InitEnemy());
//
// A routine may co_await another routine, which runs at once and resumes its parent when it
// ends. Waits of zero or less still yield one frame. The owner's destruction (or deactivation
// of its object) destroys the coroutine frame. Coroutine parameters must be taken by value.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

class Routine {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                return c ? c : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    std::coroutine_handle<promise_type> Handle() const { return handle_; }

    // Awaiting a child: it runs at once; when it finishes without waiting the parent goes on
    // without suspending (no stack growth over long chains of immediate completions).
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(std::coroutine_handle<> parent) {
        handle_.promise().continuation = nullptr;
        handle_.resume();
        if (handle_.done()) return false;
        handle_.promise().continuation = parent;
        return true;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

  private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// Handle of a started routine; tests none once it ended or was stopped.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
enum class WaitKind { Frame, Scaled, Realtime, Until, Async };
struct WaitRequest {
    WaitKind kind = WaitKind::Frame;
    double seconds = 0;
    std::function<bool()> until;
    std::shared_ptr<AsyncOperation> op;
};
// Registers the running routine's wait; the engine resumes `h` when it is over.
void SuspendCurrent(std::coroutine_handle<> h, WaitRequest req);
}  // namespace detail

// Resumes after that many seconds of game time (never while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, {detail::WaitKind::Scaled, seconds, {}, {}});
    }
    void await_resume() const noexcept {}
};
// Resumes after that many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, {detail::WaitKind::Realtime, seconds, {}, {}});
    }
    void await_resume() const noexcept {}
};
// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, {detail::WaitKind::Frame, 0, {}, {}});
    }
    void await_resume() const noexcept {}
};
// Resumes on the first later frame on which the condition holds.
// The three awaiters below hold non-trivial members, and GCC 12 destroys a temporary in a co_await
// expression twice, so they can only be awaited as named variables:
//   auto ready = engine::WaitUntil{[this] { return loaded; }};
//   co_await ready;
// (their members are lvalue-qualified, so `co_await WaitUntil{...}` does not compile).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const& noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const& {
        detail::SuspendCurrent(h, {detail::WaitKind::Until, 0, condition, {}});
    }
    void await_resume() const& noexcept {}
};
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const& noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const& {
        auto c = condition;
        detail::SuspendCurrent(h, {detail::WaitKind::Until, 0, [c] { return !c(); }, {}});
    }
    void await_resume() const& noexcept {}
};
// Resumes once an async operation (a scene load) is done.
struct WaitAsync {
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const& noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const& {
        detail::SuspendCurrent(h, {detail::WaitKind::Async, 0, {}, op});
    }
    void await_resume() const& noexcept {}
};

}  // namespace engine
