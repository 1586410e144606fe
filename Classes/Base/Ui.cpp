/*
 * Makes the labels, pictures, buttons and panels that layouts are written with. The short forms
 * feed the fuller ones: outlined() goes through label(), the button() overloads end in the one
 * that wraps the callback with clicking(), and addPanel() completes what titledFrame() returns.
 * Here addMenu() and addPanel() attach their result to a parent, while the other makers leave that
 * to the caller.
 */
#include "Base/Ui.h"

#include <algorithm>

#include "Base/Sound.h"
#include "ParserData/Res.h"

using namespace engine;

namespace ui {
namespace {

constexpr int kPanelMenuZ = 10;
constexpr std::uint8_t kBackdropOpacity = 150;

}  // namespace

// The string is looked up once, here, and kept as the Text's own copy.
Text::Text(Txt id) : value(Res::getString(id)) {}

Label* label(const Text& text, float size, const TextStyle& style) {
    auto* made = make<Label>(text.value, style.font, size, style.align);
    made->setTextColor(style.color);
    if (style.outline) made->setOutline(*style.outline);
    made->setLineWidth(style.lineWidth);
    made->setDimensions(style.box);
    return anchored(made, style.anchor);
}

Label* outlined(const Text& text, float size, TextStyle style) {
    // An outline already in the style wins, and `kOutline` only fills the gap.
    style.outline = style.outline.value_or(kOutline);
    return label(text, size, style);
}

Sprite* picture(Pic id, Vec2 anchor) {
    return anchored(MySprite::create(id), anchor);
}

NineSlice* nineSlice(Pic id, Rect capInsets, Size size, Vec2 anchor) {
    NineSlice* slice = MySprite::createUiScale(capInsets, id);
    slice->setSize(size);
    return anchored(slice, anchor);
}

Sprite* fitted(Pic id, float side) {
    Sprite* made = picture(id);
    // A 200 by 100 picture fitted to 50 is scaled by 0.25, to 50 by 25. The floor of 1 keeps an
    // empty picture from dividing by zero.
    return scaled(made, side / std::max({made->width(), made->height(), 1.F}));
}

ProgressTimer* bar(Pic fill, float percentage) {
    const auto frame = SpriteFrame::whole(MySprite::getTexttureCacle(fill));
    auto* made = make<ProgressTimer>(frame, ProgressTimer::Fill::Rightward);
    made->setPercentage(percentage);
    return anchored(made, anchor::kLeft);
}

NineSlice* innerPanel(Size size) {
    return nineSlice(Pic::InnerPanel, {25, 25, 50, 50}, size, anchor::kTop);
}

Sprite* backdrop() {
    Sprite* veil = picture(Pic::DarkBackdrop);
    veil->setOpacity(kBackdropOpacity);
    return veil;
}

OnTap clicking(OnTap onTap) {
    // The callback moves into the new one, which owns it from then on. An empty callback still
    // gives a button that clicks.
    return [run = std::move(onTap.run)](MenuItem* item) {
        playSoundEffect(Sfx::Click);
        if (run) run(item);
    };
}

MenuItemLabelEx* button(Node* face, OnTap onTap) {
    return MenuItemLabelEx::create(face, clicking(std::move(onTap)));
}

MenuItemLabelEx* button(Pic face, OnTap onTap) {
    return button(picture(face), std::move(onTap));
}

MenuItemLabelEx* button(Node* face, Label* caption, OnTap onTap, Vec2 offset) {
    // The caption becomes a child of the face, so it moves and scales with it, and the tag lets it
    // be found there later.
    addCentred(face, caption, offset, 0, kCaptionTag);
    return button(face, std::move(onTap));
}

MenuItemLabelEx* button(Pic face, Label* caption, OnTap onTap, Vec2 offset) {
    return button(picture(face), caption, std::move(onTap), offset);
}

Menu* addMenu(Node* parent, int z) {
    return parent->add(make<Menu>(), {}, z);
}

Panel titledFrame(Size size, const Text& title, const PanelStyle& style) {
    NineSlice* frame = nineSlice(Pic::PopupPanel, style.capInsets, size);
    if (style.counterScaled) Util::reScaleSprite(frame);
    Label* heading = label(title, style.titleSize, {.color = style.titleColor, .anchor = anchor::kTop});
    // In a frame of 680 by 900 the top edge of the title sits at {340, 870}.
    frame->add(heading, {size.width / 2, size.height - 30});
    // The menu and the close button stay null here, and addPanel() fills them in.
    return {frame, heading, nullptr, nullptr};
}

Panel addPanel(Node* popup, Size size, const Text& title, OnTap onClose, const PanelStyle& style) {
    Panel panel = titledFrame(size, title, style);
    popup->add(panel.frame, kScreenCentre);
    panel.menu = addMenu(panel.frame, kPanelMenuZ);
    if (onClose.run) {
        // In a panel of 680 by 900 this is {630, 845}.
        panel.close = panel.menu->add(button(Pic::CloseButton, std::move(onClose)),
                                      {size.width - 50, size.height - 55});
    }
    return panel;
}

}  // namespace ui
