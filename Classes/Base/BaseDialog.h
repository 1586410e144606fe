#pragma once

#include "Base/BaseLayer.h"
#include "Base/TouchTarget.h"

/// A popup. While it is the top one, everything below it is switched off. Back closes it unless
/// `setIscancel(false)` was called.
class BaseDialog : public BaseLayer, public TouchTarget {
public:
    using Callback = std::function<void()>;

    /// Puts the popup on the stack, above the dim layer.
    virtual void show();
    /// Runs the on-dismiss callback and leaves the stack. Once for each showing, however often it is called.
    virtual void dismiss();
    virtual void setIscancel(bool cancelable) { cancelable_ = cancelable; }
    bool isCancelable() const { return cancelable_; }
    void setOndissmiss(Callback callback) { onDismiss_ = std::move(callback); }

    void enableControl() override;
    void disableControl() override;
    void registerTouch() { listenForTouches(this); }

protected:
    /// Stops listening, shrinks, and is then dismissed.
    void shrinkAway();
    /// Runs the chosen button's callback, if it has one, and then closes.
    void dismissAfter(const Callback& choice);

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

private:
    void setListening(bool listening);

    Callback onDismiss_;
    bool cancelable_ = true;
    bool controlled_ = true;
    bool dismissed_ = false;
};
