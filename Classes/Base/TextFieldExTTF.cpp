/*
 * Filters what the keyboard sends to the field and tells the owning box when its layout is out of
 * date. A leading newline is taken as the done key and never becomes text.
 */
#include "Base/TextFieldExTTF.h"

#include "Base/TextFieldLayer.h"

TextFieldExTTF* TextFieldExTTF::textFieldWithPlaceHolder(const std::string& placeholder,
                                                         const std::string& fontFile, float fontSize,
                                                         TextFieldLayer* owner) {
    auto* field = engine::make<TextFieldExTTF>(placeholder, fontFile, fontSize);
    // The box calls this from its own constructor, so the pointer may only be stored here, not
    // used.
    field->owner_ = owner;
    return field;
}

TextFieldExTTF* TextFieldExTTF::textFieldWithPlaceHolderExtra(const std::string& placeholder,
                                                              const std::string& fontFile, float fontSize,
                                                              TextFieldLayer* owner) {
    return textFieldWithPlaceHolder(placeholder, fontFile, fontSize, owner);
}

void TextFieldExTTF::insertText(std::string_view text) {
    if (text.starts_with('\n')) return finishTyping();
    // The limit is tested before the insertion: with a limit of 5 and four characters typed, a
    // chunk of three still goes in.
    if (maxCharacters_ >= 0 && characterCount() >= maxCharacters_) return;
    TextField::insertText(text);
    if (owner_) owner_->layOutSoon();
}

void TextFieldExTTF::deleteBackward() {
    TextField::deleteBackward();
    if (owner_) owner_->layOutSoon();
}

void TextFieldExTTF::finishTyping() {
    // Runs a copy, so the action may replace itself through `setActionDone` while it runs. Focus
    // and keyboard are then left to the action.
    if (const DoneAction action = doneAction_) return action(typed());
    if (owner_) owner_->setFocus(false);
    detachKeyboard();
}
