#pragma once

#include <coroutine>
#include <exception>

#include "engine/object/Class.h"

namespace vorpel {

/// Something that a sequence or a script's coroutine can wait for. It is asked once a frame, after the updates.
class Wait : public Record {
public:
    static void Describe(Class<Wait, Record>& c);

    virtual bool KeepWaiting() const = 0;
};

/// The places in a frame where sequences go on.
enum class Moment { AfterPhysics, AfterUpdates, EndOfFrame };

/// Whether a time has been reached. Frame times add up with rounding, which must not cost a frame.
inline bool HasCome(double time, double now) {
    return now + 1e-6 >= time;
}

/// What a suspended sequence waits for.
struct Pause {
    Moment moment = Moment::AfterUpdates;
    double seconds = 0;
    bool isRealTime = false;
    std::shared_ptr<Wait> wait;
};

// What a sequence can `co_await`, besides a `std::shared_ptr` to a `Wait` and another `Sequence`.
struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};

/// Game time. A wait of 0 still takes until the next frame.
struct Seconds {
    float count;
};

/// Time that the time scale does not touch.
struct RealSeconds {
    float count;
};

class Routine;

/// Steps spread over frames, written as a coroutine. Nothing runs until `Behaviour::StartSequence` starts it or
/// another sequence awaits it. One that is a method ends with its object, whoever hosts it.
///
/// Take arguments by value, and keep `co_await` out of conditions and away from temporary lambdas: GCC 12 gets those
/// wrong.
class [[nodiscard]] Sequence {
public:
    class promise_type;

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept;
    ~Sequence();

private:
    friend Routine;
    explicit Sequence(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// A sequence on its way. As a `Wait` it lasts until the sequence has ended or has been stopped.
class Routine final : public Wait {
public:
    static void Describe(Class<Routine, Wait>& c);

    explicit Routine(Sequence sequence);

    bool KeepWaiting() const override { return !hasEnded; }
    bool HasStarted() const { return hasStarted; }

    /// Safe from inside the sequence itself, which then ends at its next `co_await`.
    void Stop();

private:
    friend class Behaviour;
    friend class World;
    friend Sequence::promise_type;

    static void ResumeDue(Moment moment);

    /// Ends those that wait, as the world ends.
    static void EndAll();

    void Resume();
    bool HasLostOwner() const;
    bool IsDue() const;
    void Suspend(Pause next);
    void Enter(Sequence inner);

    std::vector<Sequence> stack; ///< The outermost first; each waits for the one after it.
    std::exception_ptr failure;  ///< On its way from an inner sequence to the one that waits for it.
    Pause pause;
    double resumeTime = 0;
    int pauseFrame = 0;
    bool hasStarted = false;
    bool isRunning = false;
    bool hasEnded = false;
};

using SequenceHandle = std::shared_ptr<Routine>;

class Sequence::promise_type {
public:
    promise_type() = default;

    template <class Self, class... Args>
    explicit promise_type(Self& self, Args&...) {
        using Plain = std::remove_cvref_t<Self>; // GCC 12 deduces a reference here.
        if constexpr (std::derived_from<Plain, Object>) owner = const_cast<Plain*>(&self);
        if constexpr (std::derived_from<Plain, Record>) record = self.weak_from_this().lock();
    }

    /// Goes on at once when it has no routine.
    struct Suspension {
        Routine* routine;

        bool await_ready() const { return !routine; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
    };

    Suspension await_transform(const Pause& pause);
    Suspension await_transform(NextFrame) { return await_transform(Pause{}); }
    Suspension await_transform(EndOfFrame) { return await_transform(Pause{.moment = Moment::EndOfFrame}); }
    Suspension await_transform(FixedStep) { return await_transform(Pause{.moment = Moment::AfterPhysics}); }
    Suspension await_transform(Seconds time) { return await_transform(Pause{.seconds = time.count}); }
    Suspension await_transform(RealSeconds time) {
        return await_transform(Pause{.seconds = time.count, .isRealTime = true});
    }

    /// A wait that is absent or over does not suspend.
    template <std::derived_from<Wait> T>
    Suspension await_transform(const std::shared_ptr<T>& wait) {
        return wait && wait->KeepWaiting() ? await_transform(Pause{.wait = wait}) : Suspension{nullptr};
    }

    /// The inner sequence starts at once, and the outer one goes on the moment that it ends or throws.
    Suspension await_transform(Sequence&& inner);

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

private:
    friend Routine;

    Routine* routine = nullptr;
    Ref<Object> owner;
    std::shared_ptr<const Record> record;
};

/// A script gets a sequence that has not started. `Engine.Yield` starts it and waits for it.
template <>
struct Convert<Sequence> {
    static constexpr TypeInfo type = Convert<Routine>::type;
    static Value To(Sequence sequence) { return ToValue(std::make_shared<Routine>(std::move(sequence))); }
};

} // namespace vorpel
