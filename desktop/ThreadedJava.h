#pragma once

#include "desktop/DesktopJava.h"
#include "engine/core/WorkQueue.h"

namespace desktop {

/// The desktop program's Java layer: it answers in real time from a thread of its own.
class ThreadedJava final : public DesktopJava {
public:
    using DesktopJava::DesktopJava;
    ~ThreadedJava() override { thread_.stop(); }

private:
    void later(std::chrono::milliseconds delay, std::function<void()> answer) override;
    void openInBrowser(const std::string& url) override;

    engine::WorkQueue thread_;
};

}  // namespace desktop
