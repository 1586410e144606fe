/*
 * Decodes a text into whole code points and, on each update, shows a longer prefix of it in the
 * label. startAni must come first, since update stays idle until then.
 */
#include "Play/Tutorial/AniWriteText.h"

#include "engine/text/Utf8.h"

using namespace engine;

namespace {

constexpr float kSecondsPerCharacter = 0.01F;

}  // namespace

AniWriteText::AniWriteText(Label* label) : label_(label), text_(decodeUtf8(label->text())) {}

void AniWriteText::setString(std::string_view text) {
    text_ = decodeUtf8(text);
    shown_ = 0;
}

void AniWriteText::startAni(std::string_view text) {
    setString(text.empty() ? label_->text() : text);
    elapsed_ = 0;
    running_ = !text_.empty();
    if (running_) label_->setText("");
}

AniWriteText::Progress AniWriteText::update(float dt) {
    if (!running_) return Progress::Idle;
    // A slow frame types several characters: 0.035 s gives three and carries 0.005 s over. The
    // beat after the last character is what ends the run.
    for (elapsed_ += dt; running_ && elapsed_ >= kSecondsPerCharacter; elapsed_ -= kSecondsPerCharacter) {
        running_ = shown_ < text_.size();
        if (running_) ++shown_;
    }
    label_->setText(encodeUtf8(std::u32string_view(text_).substr(0, shown_)));
    return running_ ? Progress::Typing : Progress::Finished;
}
