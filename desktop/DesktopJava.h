#pragma once

#include <chrono>
#include <functional>

#include "desktop/JavaAnswers.h"
#include "engine/java/Java.h"

namespace desktop {

/// Answers the game's calls as a phone's Java layer would, with no JVM: a rewarded video is always ready,
/// there are no other ads, and everything else comes from the `JavaAnswers`.
class DesktopJava : public engine::JavaBackend {
public:
    explicit DesktopJava(JavaAnswers answers) : answers_(std::move(answers)) {}

    std::optional<engine::JavaValue> call(const engine::JavaMethod& method,
                                          engine::JavaArguments arguments) override;

protected:
    /// Runs `answer` outside the game's call, once `delay` has passed.
    virtual void later(std::chrono::milliseconds delay, std::function<void()> answer) = 0;
    /// Only ever given an http or https address.
    virtual void openInBrowser(const std::string& url) = 0;

private:
    /// The calls that have an effect or a later answer.
    void perform(const engine::JavaMethod& method, engine::JavaArguments arguments);
    void playVideo();
    void openLink(const std::string& url);
    void deliverConfiguration() const;
    void deliverGiftCodes() const;

    const JavaAnswers answers_;
};

}  // namespace desktop
