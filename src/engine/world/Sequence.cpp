/*
 * Runs coroutines over many frames. A routine keeps a stack of sequences with the innermost last,
 * and `Resume` drives that one until it pauses. The routine then waits in the queue of the pause's
 * moment, where `ResumeDue` finds it again. An exception travels through `failure` from an inner
 * sequence to the one that awaits it.
 */
#include "engine/world/Sequence.h"

#include "engine/base/Log.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

// The queues are indexed by `Moment`, so a new moment needs a larger `momentCount`.
static_assert(static_cast<size_t>(Moment::EndOfFrame) + 1 == KernelState::momentCount);

KernelState::Queue& QueueOf(Moment moment) {
    return World::Kernel().queues[static_cast<size_t>(moment)];
}

double NowFor(const Pause& pause) {
    return pause.isRealTime ? Time::ExactUnscaled() : Time::Exact();
}

} // namespace

void Wait::Describe(Class<Wait, Record>& c) {
    c.Doc("Something that a sequence or `Engine.Yield` can wait for, such as a tween or a running sequence.");
    c.Property<&Wait::KeepWaiting>("keepWaiting")
        .Doc("True while it is not yet over, so that what waits for it stays suspended.");
}
VORPEL_REGISTER_ENGINE(Wait);

// The sequence held until now passes to `other` and is destroyed along with it.
Sequence& Sequence::operator=(Sequence&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

Sequence::~Sequence() {
    if (handle) handle.destroy();
}

void Routine::Describe(Class<Routine, Wait>& c) {
    c.Doc("A sequence that a component runs, step by step over frames, and that can be waited for until it ends.");
    c.Method<&Routine::Stop>("Stop").Doc(
        "Ends the sequence; from inside itself it ends at its next wait. What waits for it goes on.");
}
VORPEL_REGISTER_ENGINE(Routine);

// Nothing of the sequence runs until `Resume` is called.
Routine::Routine(Sequence sequence) {
    Enter(std::move(sequence));
}

void Routine::Stop() {
    hasEnded = true;
    // A coroutine must not be destroyed while it runs. The flag set above ends the loop in
    // `Resume`, which then calls `Stop` again.
    if (isRunning) return;
    pause.wait = nullptr;
    // The destructors of a sequence's locals may come back here.
    std::vector<Sequence> ended = std::move(stack);
    while (!ended.empty()) ended.pop_back();
}

void Routine::ResumeDue(Moment moment) {
    KernelState::Queue& queue = QueueOf(moment);
    // A routine that pauses again during this run joins the emptied `waiting` list, so it is not
    // visited twice. `visiting` meanwhile keeps the routine alive while it is resumed.
    std::swap(queue.waiting, queue.visiting);
    for (SequenceHandle& routine : queue.visiting) {
        if (routine->hasEnded || routine->HasLostOwner()) {
            routine->Stop();
            continue;
        }
        bool isDue = false;
        Guarded([&] { isDue = routine->IsDue(); });
        if (isDue) {
            routine->Resume();
        } else {
            queue.waiting.push_back(std::move(routine));
        }
    }
    queue.visiting.clear();
}

void Routine::EndAll() {
    // The locals of a sequence that ends may start another.
    for (bool hasEnded = true; std::exchange(hasEnded, false);) {
        for (KernelState::Queue& queue : World::Kernel().queues) {
            const std::vector<SequenceHandle> ending = std::exchange(queue.waiting, {});
            hasEnded |= !ending.empty();
            for (const SequenceHandle& routine : ending) routine->Stop();
        }
    }
}

// Inner sequences are run from this loop, and not from one another, so that no chain of them deepens the call stack.
void Routine::Resume() {
    hasStarted = true;
    isRunning = true;
    pause.wait = nullptr;
    bool isSuspended = false;
    while (!isSuspended && !hasEnded && !stack.empty() && !HasLostOwner()) {
        const size_t depth = stack.size();
        // Copied, because entering an inner sequence may reallocate the stack during the call.
        const auto innermost = stack.back().handle;
        innermost.resume();
        if (innermost.done()) {
            // The sequence outside it goes on in the next turn of the loop, within the same frame.
            stack.pop_back();
        } else {
            // A pause leaves the stack as deep as it was. Awaiting an inner sequence takes it from
            // 1 to 2, say, and the loop then starts that one at once.
            isSuspended = stack.size() == depth;
        }
    }
    isRunning = false;

    if (isSuspended && !hasEnded) {
        QueueOf(pause.moment).waiting.push_back(std::static_pointer_cast<Routine>(shared_from_this()));
        return;
    }
    Stop();
    // What is still held here was taken up by no outer sequence. It is raised only after `Stop`,
    // when the routine has already ended.
    if (failure) Guarded([&] { std::rethrow_exception(std::exchange(failure, nullptr)); });
}

bool Routine::HasLostOwner() const {
    return std::any_of(stack.begin(), stack.end(), [](const Sequence& sequence) {
        const Ref<Object>& owner = sequence.handle.promise().owner;
        // Tells a sequence that never had an owner, which may run on, from one whose owner is
        // gone. One lost owner anywhere on the stack ends the whole routine.
        return owner != nullptr && !owner;
    });
}

bool Routine::IsDue() const {
    if (pause.wait) return !pause.wait->KeepWaiting();
    if (pause.moment != Moment::AfterUpdates) return true;
    // A pause of 0.5 seconds begun at 10 in frame 100 is over in frame 101 at the earliest, once
    // its clock has come to 10.5. The frame test makes even a pause of 0 last into the next frame.
    return Time::FrameCount() > pauseFrame && HasCome(resumeTime, NowFor(pause));
}

void Routine::Suspend(Pause next) {
    pause = std::move(next);
    pauseFrame = Time::FrameCount();
    // A negative or NaN length counts as 0. `IsDue` reads the same clock through `NowFor`.
    resumeTime = NowFor(pause) + (pause.seconds > 0 ? pause.seconds : 0);
}

void Routine::Enter(Sequence inner) {
    // The awaits inside the sequence reach the routine through this pointer, so it must be set
    // before the first resume.
    inner.handle.promise().routine = this;
    stack.push_back(std::move(inner));
}

void Sequence::promise_type::Suspension::await_resume() const {
    // Raises the inner sequence's exception at the `co_await` of the outer one, which can catch it
    // there. Clearing it keeps a caught one from being raised again.
    if (routine && routine->failure) std::rethrow_exception(std::exchange(routine->failure, nullptr));
}

Sequence::promise_type::Suspension Sequence::promise_type::await_transform(const Pause& pause) {
    routine->Suspend(pause);
    return {routine};
}

Sequence::promise_type::Suspension Sequence::promise_type::await_transform(Sequence&& inner) {
    routine->Enter(std::move(inner));
    return {routine};
}

void Sequence::promise_type::unhandled_exception() {
    // Stored rather than let out of `resume`, so that the loop in `Resume` can drop this sequence
    // and go on with the one outside.
    routine->failure = std::current_exception();
}

} // namespace vorpel
