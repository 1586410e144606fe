#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"

/// Types a text into a label, a character at a time.
class AniWriteText : public engine::RefCounted {
public:
    /// `Finished` is reported once, one beat after the last character.
    enum class Progress { Idle, Typing, Finished };

    static AniWriteText* create(engine::Label* label) { return engine::make<AniWriteText>(label); }
    explicit AniWriteText(engine::Label* label);

    /// An empty text stands for the one the label shows.
    void startAni(std::string_view text);
    /// Replaces the text without starting.
    void setString(std::string_view text);
    Progress update(float dt);

private:
    engine::Ref<engine::Label> label_;
    std::u32string text_;
    std::size_t shown_ = 0;
    float elapsed_ = 0;
    bool running_ = false;
};
