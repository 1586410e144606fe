/*
 * Runs delayed answers on a clock that moves only in `advance`, so that timing repeats from run to
 * run. `later` files an answer under its due time, and `call` records the request, then prefers a
 * script to the usual answer.
 */
#include "desktop/SteppedJava.h"

using namespace engine;

namespace desktop {

// Each answer leaves the queue before it runs, so it may queue others; one queued with no delay
// runs in this same call. The mutex is recursive, so an answer may also call back into this
// object.
void SteppedJava::advance(float seconds) {
    const std::lock_guard lock(mutex_);
    now_ += Seconds(seconds);
    while (!due_.empty() && due_.begin()->first <= now_) due_.extract(due_.begin()).mapped()();
}

void SteppedJava::script(const JavaMethod& method, Script script) {
    const std::lock_guard lock(mutex_);
    // Goes in front, so that `call` finds the newest script for a method first.
    scripts_.emplace_front(method, std::move(script));
}

void SteppedJava::answer(const JavaMethod& method, JavaValue result) {
    script(method, [result = std::move(result)](JavaArguments) { return result; });
}

std::vector<SteppedJava::Arguments> SteppedJava::callsTo(const JavaMethod& method) const {
    const std::lock_guard lock(mutex_);
    std::vector<Arguments> found;
    for (const auto& [called, arguments] : calls_) {
        if (called == method) found.push_back(arguments);
    }
    return found;
}

void SteppedJava::forgetCalls() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

std::optional<JavaValue> SteppedJava::call(const JavaMethod& method, JavaArguments arguments) {
    constexpr std::size_t kRemembered = 1000;
    const std::lock_guard lock(mutex_);
    if (calls_.size() == kRemembered) calls_.pop_front();
    calls_.emplace_back(method, Arguments(arguments.begin(), arguments.end()));
    for (const auto& [scripted, script] : scripts_) {
        if (scripted == method) return script(arguments);
    }
    return DesktopJava::call(method, arguments);
}

void SteppedJava::later(std::chrono::milliseconds delay, std::function<void()> answer) {
    due_.emplace(now_ + delay, std::move(answer));
}

}  // namespace desktop
