#pragma once

#include <functional>
#include <string>

#include "Base/BaseDialog.h"

namespace engine {
class Menu;
}

/// What the two message boxes share. A button runs its callback, which may be empty, and closes the box.
class CommonDialog : public BaseDialog {
protected:
    void addBox(const std::string& title, const std::string& message, float lineWidth);
    void addButton(const std::string& caption, Callback callback, float x);
    bool isOutside(engine::Vec2 point) const;

private:
    engine::Node* box_ = nullptr;
    engine::Menu* menu_ = nullptr;
};

/// One button, and no other way out.
class CommonDialog1 : public CommonDialog {
public:
    static CommonDialog1* create(const std::string& title, const std::string& message,
                                 const std::string& caption, Callback callback = {});

protected:
    void onKeyReleased(engine::Key /*key*/) override {}
};

/// Two buttons. While it is cancelable, Back and a tap outside close it without a callback.
class CommonDialog2 : public CommonDialog {
public:
    static CommonDialog2* create(const std::string& title, const std::string& message,
                                 const std::string& leftCaption, Callback onLeft,
                                 const std::string& rightCaption, Callback onRight);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onKeyReleased(engine::Key key) override;

private:
    void cancel();
};
