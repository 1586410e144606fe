#pragma once

#include <optional>
#include <string>

#include "Base/DesignSpace.h"
#include "Base/MenuItemLabelEx.h"
#include "Base/MySprite.h"
#include "Base/Util.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

/// The words that layouts are written in, one line to an element:
///
///     const ui::Panel panel = ui::addPanel(this, {680, 900}, Txt::DailyGiftTitle, [this] { dismiss(); });
///     panel.frame->add(ui::label("Day 1", 40, {.color = ui::kBrown, .anchor = anchor::kLeft}), {20, 55});
///     panel.menu->add(ui::button(Pic::LargeButtonMain, ui::label(Txt::Claim, 30), claim), {340, 100});
namespace ui {

constexpr char kFontBold[] = "fonts/UTM DaxBold.ttf";
constexpr char kFontMedium[] = "fonts/UTM DaxMedium.ttf";
constexpr char kFontRegular[] = "fonts/UTM Dax.ttf";

constexpr engine::Color kOutline{0, 0, 0, 230};
constexpr engine::Color kTitleYellow{255, 223, 88};
constexpr engine::Color kBrown{98, 68, 60};
/// Of a prize or a cost on a light ground.
constexpr engine::Color kAmountBrown{101, 66, 60};

// Labels.

/// A text, or the id of one.
struct Text {
    Text(Txt id);
    Text(std::string text) : value(std::move(text)) {}
    Text(const char* text) : value(text) {}

    std::string value;
};

struct TextStyle {
    const char* font = kFontBold;
    engine::Color color = engine::colors::kWhite;
    /// One unit wide.
    std::optional<engine::Color> outline;
    engine::Vec2 anchor = engine::anchor::kCentre;
    engine::Align align = engine::Align::Left;
    /// Wraps here; 0 for never.
    float lineWidth = 0;
    /// A fixed size to wrap and align within.
    engine::Size box;
};

engine::Label* label(const Text& text, float size, const TextStyle& style = {});
/// The same with `kOutline`, unless the style names another.
engine::Label* outlined(const Text& text, float size, TextStyle style = {});

// Pictures. These two adjust any node and hand it back, as `Util::reScaleSprite` does.

template <class T>
T* anchored(T* node, engine::Vec2 anchor) {
    node->setAnchor(anchor);
    return node;
}
template <class T>
T* scaled(T* node, float scale) {
    node->setScale(scale);
    return node;
}

engine::Sprite* picture(Pic id, engine::Vec2 anchor = engine::anchor::kCentre);
engine::NineSlice* nineSlice(Pic id, engine::Rect capInsets, engine::Size size,
                             engine::Vec2 anchor = engine::anchor::kCentre);
/// Scaled so that its longer side measures `side`.
engine::Sprite* fitted(Pic id, float side);
/// A bar that fills from the left, and is anchored there.
engine::ProgressTimer* bar(Pic fill, float percentage);
/// The light box inside a panel, anchored at the middle of its top edge.
engine::NineSlice* innerPanel(engine::Size size);
/// A translucent veil the size of the screen.
engine::Sprite* backdrop();

/// Adds `child` at the centre of `parent`, moved by `offset`.
template <class T>
T* addCentred(engine::Node* parent, T* child, engine::Vec2 offset = {}, int z = 0, int tag = engine::kNoTag) {
    return parent->add(child, parent->size().centre() + offset, z, tag);
}

// Buttons. Each plays the click before it calls `onTap`, and works once it is the child of a menu.

using OnTap = engine::MenuItem::Callback;

/// The tag of a button's caption among the children of its face.
constexpr int kCaptionTag = 1;

/// For a button that is not made here: the click, then `onTap`.
OnTap clicking(OnTap onTap);

MenuItemLabelEx* button(engine::Node* face, OnTap onTap);
MenuItemLabelEx* button(Pic face, OnTap onTap);
/// The caption stands at the face's centre, moved by `offset`.
MenuItemLabelEx* button(engine::Node* face, engine::Label* caption, OnTap onTap, engine::Vec2 offset = {});
MenuItemLabelEx* button(Pic face, engine::Label* caption, OnTap onTap, engine::Vec2 offset = {});

/// An empty menu at the parent's origin, so that its buttons are placed in the parent's own coordinates.
engine::Menu* addMenu(engine::Node* parent, int z = 0);

// The common popup panel.

constexpr engine::Rect kPanelInsets{15, 95, 680, 50};
/// Keeps more of the picture's sides unstretched.
constexpr engine::Rect kPanelInsetsWide{100, 100, 443, 26};

struct PanelStyle {
    engine::Rect capInsets = kPanelInsets;
    float titleSize = 30;
    engine::Color titleColor = kTitleYellow;
    /// Whether it keeps its shape in a stretched view.
    bool counterScaled = true;
};

struct Panel {
    engine::NineSlice* frame;
    engine::Label* title;
    /// In the frame's coordinates, above its other children.
    engine::Menu* menu;
    /// Null without an `onClose`.
    MenuItemLabelEx* close;
};

/// Only the frame and its title, which hangs 30 below its top. The caller places it.
Panel titledFrame(engine::Size size, const Text& title, const PanelStyle& style = {});
/// Such a frame in the middle of the screen, its close button 50 and 55 in from its upper right corner.
Panel addPanel(engine::Node* popup, engine::Size size, const Text& title, OnTap onClose,
               const PanelStyle& style = {});

}  // namespace ui
