#pragma once

#include "engine/scene/Keyboard.h"
#include "engine/text/Label.h"

namespace engine {

/// A label that is typed into and shows a placeholder while it is empty. `text()` is what it shows;
/// `typed()` is what it holds. It gives the keyboard up when it leaves the scene.
class TextField : public Label, public TextReceiver {
public:
    TextField(std::string placeholder, const std::string& fontFile, float fontSize);

    std::string typed() const;
    void setTyped(std::string_view text);
    /// Characters, not bytes.
    int characterCount() const { return static_cast<int>(typed_.size()); }

    void setPlaceholder(std::string placeholder);
    void setPlaceholderColor(Color color);
    void setTypedColor(Color color);
    /// Shows a dot for each character.
    void setSecure(bool secure);

    void attachKeyboard() { keyboard().attach(this); }
    void detachKeyboard() { keyboard().detach(this); }
    bool hasKeyboard() const { return keyboard().isAttachedTo(this); }

    /// Appends `text` up to its first newline, at which the field gives the keyboard up.
    void insertText(std::string_view text) override;
    void deleteBackward() override;

protected:
    void onExit() override;

private:
    void refresh();
    /// What shows for these typed characters.
    std::string shown(std::u32string_view characters) const;

    std::u32string typed_;
    std::string placeholder_;
    Color placeholderColor_ = colors::kGrey;
    Color typedColor_;
    bool secure_ = false;
};

}  // namespace engine
