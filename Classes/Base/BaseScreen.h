#pragma once

#include <string>

#include "Base/BaseLayer.h"
#include "Base/TouchTarget.h"
#include "Model/GameTypes.h"

class Message;
enum class Pic;

/// A full-screen controller. It has a layer only while it is current (or sliding out), and builds a new one
/// each time it becomes current, so whatever must last belongs in the screen or the managers.
///
/// `onCreate`, then for each layer `onCreateLayer`, `onLayerCreated` and `onDesTroyLayer`, then `onDestroy`.
/// A screen never has two layers at once. A layer left in the middle of its arriving slide gets no
/// `onLayerCreated`. Overrides of these steps call the base version.
class BaseScreen : public engine::RefCounted, public TouchTarget {
public:
    enum class Entrance { Instant = -1, Slide = 1, Return = 2 };

    /// Every frame while the screen is current, its arriving slide included.
    virtual void onUpdate(float /*dt*/) {}
    /// Without a layer, the request waits for the next one.
    virtual void enableControl();
    virtual void disableControl();
    virtual bool isEnableControl() const { return controlEnabled_; }

    virtual void onCreate();
    virtual BaseLayer* createLayer() { return BaseLayer::create(); }
    /// Builds the whole UI. A slide stops the actions started here on the layer itself.
    virtual void onCreateLayer(BaseLayer* layer) = 0;
    /// The layer stands in its place: at once, or when its slide has ended.
    virtual void onLayerCreated();
    virtual void onDesTroyLayer();
    virtual void onDestroy();

    /// Called by whoever changes a currency. Any kind but `None` may also fly its icon in from `start`.
    virtual void updateUI(Currency /*kind*/, engine::Vec2 /*start*/) {}
    /// A reward's fly-in to the currency header, which only the menu and the level map show.
    virtual void runEffectAdd(Currency /*kind*/, engine::Vec2 /*start*/, Pic /*picture*/) {}
    /// The games service's answer to a sign-in, which only the menu hears.
    virtual void onloginGame(int /*status*/, const std::string& /*accountId*/,
                             const std::string& /*displayName*/) {}
    /// The game server's answer to a login, which only the menu hears.
    virtual void onLoginSocket(bool /*accepted*/) {}
    /// The main menu, where a return from a battle stops.
    virtual bool isMainMenu() const { return false; }
    virtual void onBannerShowHide(int /*state*/) {}
    /// A server message that the session does not handle itself; gone once the call returns.
    virtual void onProcessMsg(Message& /*message*/) {}
    virtual void onKeyReleased(engine::Key key);
    virtual void onKeyPressed(engine::Key /*key*/) {}

    /// Leaves the stack; a second call does nothing.
    void finish();

    /// Set from `onCreateLayer` until the screen is covered or finished.
    bool isLive() const { return live_; }
    /// 1 once a layer has been completed, and -1 until then. Back waits for it.
    int getStateBackPress() const { return layerCompleted_ ? 1 : -1; }

    BaseLayer* getLayer() const { return layer_; }
    /// A layer is only taken while none is held; null forgets the one that is.
    void setLayer(BaseLayer* layer);

    /// These act on the layer, and do nothing without one.
    void addChild(engine::Node* node, int z = 0, int tag = engine::kNoTag);
    /// Places `node`, adds it and hands it back.
    template <class T>
    T* add(T* node, engine::Vec2 position, int z = 0, int tag = engine::kNoTag) {
        node->setPosition(position);
        addChild(node, z, tag);
        return node;
    }
    void removeChild(engine::Node* node);
    void removeChildByTag(int tag);

    void setKeyPadEnable(bool on);
    void registerTouch() { listenForTouches(layer_); }

    /// From now on the screen slides out when it finishes.
    void createAni() { slides_ = true; }
    /// Puts the layer where its entrance starts.
    void onStartAniShow(Entrance entrance);

private:
    friend class ApplicationManager;

    void applyControl();

    engine::Ref<BaseLayer> layer_;
    engine::Ref<engine::Listener> keys_;
    bool live_ = false;
    bool controlEnabled_ = false;
    bool controlPending_ = false;
    bool layerCompleted_ = false;
    bool slides_ = false;
};
