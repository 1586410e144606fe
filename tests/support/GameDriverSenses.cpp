// What the player sees and hears, read from the scene.

#include <cxxabi.h>

#include <algorithm>

#include "Base/Toast.h"
#include "ParserData/Res.h"
#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "support/GameDriver.h"

using namespace engine;

namespace {

/// `window` is what the screen and the scroll views around the node leave of the design space.
void collectVisible(Node* node, Rect window, std::vector<Node*>& found) {
    // A hidden node hides its whole subtree.
    if (!node->visible()) return;
    const Rect box = node->worldBounds();
    // A layer fills the screen wherever its children are; anything else is seen when its middle is.
    if (dynamic_cast<Layer*>(node) || window.contains(box.centre())) found.push_back(node);
    // Narrowed after the scroll view itself has been judged, and in this call's own copy, so its
    // siblings keep the wider window. If the view spans 100 to 500, a row centred at 550 is left
    // out.
    if (dynamic_cast<ScrollView*>(node)) window = window.intersection(box);
    // Children are visited even when the node's own middle is outside, since theirs may not be.
    for (Node* child : node->children()) collectVisible(child, window, found);
}

// Null for a node that is neither a sprite nor a nine-slice.
const Texture* textureOf(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->frame().texture;
    const auto* slice = dynamic_cast<const NineSlice*>(node);
    return slice ? slice->frame().texture.get() : nullptr;
}

// Looks at direct children and no deeper, and takes the first toast.
Toast* toastIn(const Node& scene) {
    for (Node* child : scene.children()) {
        if (auto* toast = dynamic_cast<Toast*>(child)) return toast;
    }
    return nullptr;
}

std::string classOf(const RefCounted& object) {
    // The demangled name is allocated with malloc, hence `std::free`. It is null when demangling
    // fails, which gives "?".
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : "?";
}

}  // namespace

std::vector<Node*> GameDriver::visibleNodes(Node* within) const {
    std::vector<Node*> found;
    // Collects from the root even when `within` is given, because the scroll views above `within`
    // also cut off what can be seen. The filter then keeps `within` and what lies below it. For a
    // null `within` the climb ends on null, which equals it, so nothing is removed.
    collectVisible(&app(), Rect(kDesignSize), found);
    std::erase_if(found, [within](const Node* node) {
        while (node && node != within) node = node->parent();
        return node != within;
    });
    return found;
}

std::vector<Node*> GameDriver::labels(const ui::Text& text, Node* within) const {
    std::vector<Node*> found;
    for (Label* label : visible<Label>(within)) {
        if (label->text() == text.value) found.push_back(label);
    }
    return found;
}

std::vector<Node*> GameDriver::pictures(Pic picture, Node* within) const {
    const Texture* texture = textures().find(Res::getImg(picture));
    std::vector<Node*> found = visibleNodes(within);
    // Without the test for a null texture, a picture that was not found would match the nodes that
    // have no texture.
    std::erase_if(found, [texture](const Node* node) { return !texture || textureOf(node) != texture; });
    return found;
}

std::vector<std::string> GameDriver::texts(Node* within) const {
    std::vector<std::string> found;
    for (Label* label : visible<Label>(within)) {
        if (!label->text().empty()) found.push_back(label->text());
    }
    return found;
}

std::vector<MenuItem*> GameDriver::buttons() const {
    std::vector<MenuItem*> found = visible<MenuItem>(app().inputFocus());
    // A tap needs both the item and the menu directly above it to be enabled.
    std::erase_if(found, [](const MenuItem* item) {
        const auto* menu = dynamic_cast<const Menu*>(item->parent());
        return !item->enabled() || !menu || !menu->enabled();
    });
    return found;
}

void GameDriver::noteToast() {
    Toast* toast = toastIn(app());
    // The same toast is met again on later frames, so it is added once, when it first differs from
    // the last one noted.
    if (!toast || toast == lastToast_) return;
    lastToast_ = toast;
    toasts_.push_back(toast->text());
}

bool GameDriver::showsToast(const ui::Text& text) const {
    const Toast* toast = toastIn(app());
    return toast && toast->text() == text.value;
}

// Reads `audio_` directly and so does not boot: it needs an earlier boot, and still counts after
// `stop`.
int GameDriver::timesPlayed(Sfx sound) const {
    return static_cast<int>(
        std::ranges::count(audio_->effects(), Res::getFullPathSound(sound), &SilentAudio::Effect::path));
}

std::vector<std::string> GameDriver::logLines() const {
    // Returns a copy made under the lock, so the caller can go through it while other threads log.
    const std::lock_guard lock(logMutex_);
    return {log_.begin(), log_.end()};
}

bool GameDriver::logged(std::string_view part) const {
    return std::ranges::any_of(logLines(),
                               [part](const std::string& line) { return line.find(part) != line.npos; });
}

std::string GameDriver::describe() const {
    // Without popups the line reads like: HeroScreen "Gold" "Back".
    std::string line = screen() ? classOf(*screen()) : "no screen";
    for (const BaseDialog* dialog : app().dialogs()) line += " < " + classOf(*dialog);
    for (const std::string& text : texts(app().inputFocus())) line += " \"" + text + "\"";
    return line;
}

void GameDriver::draw() {
    // There is a device only if `setup.draws` was on at boot. `screenshot` relies on this check
    // before it reads the pixels.
    if (!runningEngine().device()) fail("drawing needs setup.draws");
    engine_->draw();
}

Image GameDriver::screenshot() {
    draw();
    return engine_->device()->readPixels();
}

void GameDriver::saveScreenshot(const std::string& pngPath) {
    if (!screenshot().savePng(pngPath)) fail("cannot write " + pngPath);
}
