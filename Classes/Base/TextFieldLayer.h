#pragma once

#include <string>

#include "Base/TextFieldExTTF.h"
#include "ParserData/ResIds.h"
#include "engine/ui/ScrollView.h"

/// A box to type in: a background, the text or a placeholder, and a cursor. It hears no touches itself;
/// give it to a `TextFieldManager`. After typing it lays itself out once, in the frame's update, so that
/// many keys in one frame do not each lay out the whole text.
class TextFieldLayer : public engine::Layer {
public:
    /// One line, which slides to the left when it outgrows the box.
    static TextFieldLayer* create(const std::string& placeholder, const std::string& fontFile, float fontSize,
                                  engine::Size size);
    /// Wraps within the box.
    static TextFieldLayer* createMutilLine(const std::string& placeholder, const std::string& fontFile,
                                           float fontSize, engine::Size size);

    TextFieldLayer(const std::string& placeholder, const std::string& fontFile, float fontSize,
                   engine::Size size, bool multiLine);

    TextFieldExTTF* getTextFieldTTF() const { return field_; }
    engine::Node* cursor() const { return cursor_; }
    bool isMulti() const { return !viewport_; }

    std::string getString() const { return field_->typed(); }
    /// Appends, as if typed.
    void setString(const std::string& text);
    void setNewString(const std::string& text);
    void clearText() { setNewString({}); }

    void setMaxChar(int count) { field_->setMaxChar(count); }
    void setActionDone(TextFieldExTTF::DoneAction action) { field_->setActionDone(std::move(action)); }
    void setPassword();

    void setFocus(bool focused);
    /// Takes the focus if `point`, in the parent's space, is inside the box, and drops it otherwise.
    bool onTouch(engine::Vec2 point);

    void setBackground(engine::Node* background);
    void setBackground(Pic picture) { setBackground(makeSprite(picture)); }
    void setBackgroundScale9Sprite(Pic picture, engine::Rect capInsets) {
        setBackground(makeNineSlice(picture, capInsets));
    }
    /// Shown in place of the background while the box has the focus.
    void setBackgroundSelected(engine::Node* background);
    void setBackgroundSelected(Pic picture) { setBackgroundSelected(makeSprite(picture)); }
    void setBackgroundSelectedScale9Sprite(Pic picture, engine::Rect capInsets) {
        setBackgroundSelected(makeNineSlice(picture, capInsets));
    }

    void setHAlignment(engine::Align align);
    void setColorHolder(engine::Color color) { field_->setPlaceholderColor(color); }
    /// Of the text and the cursor.
    void setColor(engine::Color color);
    /// These two are for a one-line box.
    void setPaddingLeft(int padding);
    void setSize(engine::Size size) override;

private:
    friend class TextFieldExTTF;

    void addLine();
    void addTextArea();
    void addCursor();
    void replaceBackground(engine::Ref<engine::Node>& slot, engine::Node* background, int z);
    static engine::Node* makeSprite(Pic picture);
    engine::Node* makeNineSlice(Pic picture, engine::Rect capInsets) const;

    void onEnter() override;
    void update(float dt) override;

    void layOut();
    /// In the frame's update, or at once while the box is out of the scene.
    void layOutSoon();
    void layOutLine();
    void layOutTextArea();

    engine::Ref<TextFieldExTTF> field_;
    engine::Ref<engine::ScrollView> viewport_;
    engine::Ref<engine::Node> cursor_;
    engine::Ref<engine::Node> background_;
    engine::Ref<engine::Node> selectedBackground_;
    engine::Align align_ = engine::Align::Left;
    float paddingLeft_;
    bool layoutDue_ = false;
};
