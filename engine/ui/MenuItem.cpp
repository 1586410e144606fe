/*
 * Wraps a content node as a button that takes its size from that node and passes a new size on to
 * it. Activation and the disabled look both hang on `enabled_`, which is read at the time of the
 * tap or the drawing.
 */
#include "engine/ui/MenuItem.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kContentZ = -1;

}  // namespace

MenuItem::MenuItem(Node* content, Callback callback) : callback_(std::move(callback)) {
    setAnchor(anchor::kCentre);
    setTintsChildren(true);
    setContent(content);
}

void MenuItem::setContent(Node* content) {
    if (content == content_) return;
    // The exchanged reference keeps the old content alive until `removeChild` returns.
    removeChild(std::exchange(content_, content));
    if (!content) return;
    content->setAnchor(anchor::kBottomLeft);
    content->setTintsChildren(true);
    add(content, {}, kContentZ);
}

void MenuItem::setEnabled(bool enabled) {
    // While it can still react, or it would keep its pressed look.
    if (!enabled && selected_) unselected();
    enabled_ = enabled;
}

Size MenuItem::size() const {
    return content_ ? content_->size() : Node::size();
}

void MenuItem::setSize(Size size) {
    Node::setSize(size);
    if (content_) content_->setSize(size);
}

void MenuItem::activate() {
    // A copy, since the callback may replace itself.
    if (const auto run = callback_.run; run && enabled_) run(this);
}

void MenuItem::drawTree(Renderer& renderer, const Pen& pen) {
    // The disabled colour is multiplied into the pen and not stored in any child, so enabling the
    // item has nothing to restore.
    Node::drawTree(renderer, {pen.transform, enabled_ ? pen.tint : pen.tint * disabledColor_});
}

}  // namespace engine
