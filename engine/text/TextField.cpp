#include "engine/text/TextField.h"

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kBullet = 0x2022;

}  // namespace

TextField::TextField(std::string placeholder, const std::string& fontFile, float fontSize)
    : Label({}, fontFile, fontSize), placeholder_(std::move(placeholder)) {
    refresh();
}

std::string TextField::typed() const {
    return encodeUtf8(typed_);
}

void TextField::setTyped(std::string_view text) {
    typed_ = decodeUtf8(text);
    refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

void TextField::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

void TextField::setTypedColor(Color color) {
    typedColor_ = color;
    refresh();
}

void TextField::setSecure(bool secure) {
    secure_ = secure;
    refresh();
}

void TextField::insertText(std::string_view text) {
    const std::size_t newline = text.find('\n');
    typed_ += decodeUtf8(text.substr(0, newline));
    refresh();
    if (newline != std::string_view::npos) detachKeyboard();
}

void TextField::deleteBackward() {
    if (!typed_.empty()) typed_.pop_back();
    refresh();
}

void TextField::onExit() {
    detachKeyboard();
    Label::onExit();
}

void TextField::refresh() {
    setTextColor(typed_.empty() ? placeholderColor_ : typedColor_);
    setText(typed_.empty() ? placeholder_
                           : encodeUtf8(secure_ ? std::u32string(typed_.size(), kBullet) : typed_));
}

}  // namespace engine
