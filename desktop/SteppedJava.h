#pragma once

#include <deque>
#include <map>
#include <mutex>

#include "desktop/DesktopJava.h"

namespace desktop {

/// The desktop's answers on a hand-stepped clock, for runs that must repeat. It remembers what it was
/// asked, can be told to answer otherwise, and opens no browser.
class SteppedJava final : public DesktopJava {
public:
    /// What a scripted method answers; nothing stands for a missing method.
    using Script = std::function<std::optional<engine::JavaValue>(engine::JavaArguments)>;
    using Arguments = std::vector<engine::JavaValue>;

    explicit SteppedJava(JavaAnswers answers = {}) : DesktopJava(std::move(answers)) {}

    /// Sends the answers that fall due. Call it before each of the engine's steps.
    void advance(float seconds);

    /// `method` now runs `script` in place of the usual answer and its callbacks.
    void script(const engine::JavaMethod& method, Script script);
    /// The same with a fixed result.
    void answer(const engine::JavaMethod& method, engine::JavaValue result = {});

    /// The arguments of each call to `method` among the latest thousand calls, oldest first.
    std::vector<Arguments> callsTo(const engine::JavaMethod& method) const;
    void forgetCalls();
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }

    std::optional<engine::JavaValue> call(const engine::JavaMethod& method,
                                          engine::JavaArguments arguments) override;

private:
    using Seconds = std::chrono::duration<double>;

    void later(std::chrono::milliseconds delay, std::function<void()> answer) override;
    void openInBrowser(const std::string& url) override { openedLinks_.push_back(url); }

    /// The online session asks for the device id from its own thread.
    mutable std::recursive_mutex mutex_;
    Seconds now_{};
    std::multimap<Seconds, std::function<void()>> due_;
    std::deque<std::pair<engine::JavaMethod, Script>> scripts_;
    std::deque<std::pair<engine::JavaMethod, Arguments>> calls_;
    std::vector<std::string> openedLinks_;
};

}  // namespace desktop
