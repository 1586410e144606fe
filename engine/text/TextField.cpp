/*
 * Holds the typed characters as UTF-32 and derives the label's text and colour from them. The
 * setters change a member and call `refresh`, which sets both anew. Typing into or deleting from a
 * text that stays non-empty edits only the end of the label's text, which works as long as that
 * text equals `shown(typed_)`.
 */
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

// Typing and deleting touch only the end of the text, so that a long text costs no more per key.
void TextField::insertText(std::string_view text) {
    const std::size_t newline = text.find('\n');
    // Without a newline, `substr` gets npos and takes the whole text. A lone newline adds nothing
    // and only detaches.
    const std::u32string added = decodeUtf8(text.substr(0, newline));
    // Asked before the append: an empty field still shows the placeholder, which must be replaced,
    // colour included, not added to.
    const bool wasEmpty = typed_.empty();
    typed_ += added;
    if (wasEmpty) {
        refresh();
    } else {
        appendText(shown(added));
    }
    if (newline != std::string_view::npos) detachKeyboard();
}

void TextField::deleteBackward() {
    if (typed_.empty()) return;
    const char32_t last = typed_.back();
    typed_.pop_back();
    if (typed_.empty()) {
        refresh();
    } else {
        // Counted in bytes of what is shown: in a secure field an `a` takes away the bullet's
        // three bytes, not one.
        dropTextEnd(shown(std::u32string_view(&last, 1)).size());
    }
}

std::string TextField::shown(std::u32string_view characters) const {
    return secure_ ? encodeUtf8(std::u32string(characters.size(), kBullet)) : encodeUtf8(characters);
}

void TextField::onExit() {
    detachKeyboard();
    Label::onExit();
}

void TextField::refresh() {
    setTextColor(typed_.empty() ? placeholderColor_ : typedColor_);
    setText(typed_.empty() ? placeholder_ : shown(typed_));
}

}  // namespace engine
