#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace pelmora {

/// What a routine is waiting for. Every wait but `EndOfFrame` lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frames, GameSeconds, RealSeconds, EndOfFrame };

    constexpr Wait(Kind what, double howMany) : kind(what), amount(howMany) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const noexcept {
        waiting.promise().wait = *this;
    }
    void await_resume() const noexcept {}

    Kind kind;
    double amount;
};

constexpr Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
constexpr Wait NextFrame() {
    return Frames(1);
}
/// Stands still in a pause.
constexpr Wait GameSeconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Resumes once the frame is drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// Work that spans frames, as a coroutine. It does nothing until a component runs it (`Component::Run`) or
/// another routine awaits it, which runs it at once and goes on, or rethrows, as soon as it ends.
///
/// Take parameters by value, and hold other objects by `Handle`. Never write one as a capturing lambda:
/// the captures die before it does. g++ 12 destroys twice a temporary aggregate or lambda that stands in a
/// `co_await` expression: name it in a local first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait wait = NextFrame();
        Frame caller;
        Frame callee;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame caller) const noexcept {
        caller.promise().callee = _frame;
        _frame.promise().caller = caller;
    }
    void await_resume() const {
        if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

}  // namespace pelmora
