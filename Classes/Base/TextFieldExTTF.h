#pragma once

#include <functional>
#include <string>

#include "engine/text/TextField.h"

class TextFieldLayer;

/// The text inside a `TextFieldLayer`: a field with a character limit and an action for the done key.
class TextFieldExTTF : public engine::TextField {
public:
    using DoneAction = std::function<void(const std::string&)>;

    static constexpr int kNoLimit = -1;

    static TextFieldExTTF* textFieldWithPlaceHolder(const std::string& placeholder,
                                                    const std::string& fontFile, float fontSize,
                                                    TextFieldLayer* owner);
    static TextFieldExTTF* textFieldWithPlaceHolderExtra(const std::string& placeholder,
                                                         const std::string& fontFile, float fontSize,
                                                         TextFieldLayer* owner);

    using TextField::TextField;

    /// A full field takes nothing more; one that is not yet full takes a whole chunk.
    void setMaxChar(int count) { maxCharacters_ = count; }
    /// Without one, the done key ends the typing.
    void setActionDone(DoneAction action) { doneAction_ = std::move(action); }
    void clearText() { setTyped({}); }

    void insertText(std::string_view text) override;
    void deleteBackward() override;

private:
    void finishTyping();

    engine::Weak<TextFieldLayer> owner_;
    int maxCharacters_ = kNoLimit;
    DoneAction doneAction_;
};
