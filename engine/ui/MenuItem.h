#pragma once

#include <concepts>
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// A button of a `Menu`. It shows any node, is as large as that node and is anchored at its centre.
/// Its tint and opacity reach the node and the captions on either.
class MenuItem : public Node {
public:
    /// What a tap does: a function that takes the item, or one that takes nothing.
    struct Callback {
        Callback(std::nullptr_t = nullptr) {}
        template <std::invocable<MenuItem*> F>
        Callback(F function) : run(std::move(function)) {}
        template <std::invocable<> F>
        Callback(F function) {
            if (std::function<void()> plain = std::move(function)) run = [plain](MenuItem*) { plain(); };
        }

        std::function<void(MenuItem*)> run;
    };

    explicit MenuItem(Node* content, Callback callback = {});

    Node* content() const { return content_; }
    template <class T>
    T* content() const {
        return dynamic_cast<T*>(content());
    }
    /// The node shown before is removed, with its children. Captions added to the item itself stay on top.
    void setContent(Node* content);
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setDisabledColor(Color color) { disabledColor_ = color; }
    bool isSelected() const { return selected_; }

    Size size() const override;
    void setSize(Size size) override;

    /// A finger has come onto the item.
    virtual void selected() { selected_ = true; }
    /// It has left or lifted.
    virtual void unselected() { selected_ = false; }
    /// It has lifted on the item: runs the callback, unless the item is disabled.
    virtual void activate();

protected:
    void drawTree(Renderer& renderer, const Pen& pen) override;

private:
    Ref<Node> content_;
    Callback callback_;
    Color disabledColor_ = colors::kGrey;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
