/*
 * Queues short messages and shows them one after another. The front of the queue is the toast on
 * screen: show() starts a toast only if it finds itself alone there, and end(), the last step of
 * the action that appear() runs, drops the front and starts the next. So appear() runs once for
 * each toast, when it reaches the front.
 */
#include "Base/Toast.h"

#include <deque>

#include "Base/ApplicationManager.h"
#include "Base/Ui.h"
#include "engine/actions/Actions.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace {

constexpr int kToastZ = 10000;
constexpr float kMargin = 20;
constexpr float kLineWidth = 620;
constexpr float kFadeSeconds = 0.3F;

/// The first is the one that shows.
std::deque<Ref<Toast>>& queue() {
    return perRun<std::deque<Ref<Toast>>>();
}

}  // namespace

Toast* Toast::create(std::string text, float seconds) {
    return make<Toast>(std::move(text), seconds);
}

void Toast::show(std::string text, float seconds) {
    queue().emplace_back(create(std::move(text), seconds));
    // A size of 1 means nothing else is showing. With 2 or more, the end() of an earlier toast
    // starts this one.
    if (queue().size() == 1) queue().front()->appear();
}

void Toast::appear() {
    Label* label = ui::label(text_, 26, {.font = ui::kFontRegular, .align = Align::Centre});
    Util::reScaleSprite(label);
    float width = label->width() * label->scale().x + kMargin;
    if (width > kLineWidth) {
        // A scaled text 700 wide gives 720 here, which is over 620, so the text wraps and the
        // backing becomes 640 wide.
        width = kLineWidth + kMargin;
        label->setLineWidth(kLineWidth);
    }
    // Measured after the line width is set, so that wrapped lines count.
    const int height = static_cast<int>(label->height() * label->scale().y + kMargin);

    // The node keeps the height of one line, so that a longer text grows upward.
    setAnchor(anchor::kCentre);
    setSize({width, 50});
    addChild(ui::nineSlice(Pic::ToastBacking, {5, 5, 2, 2}, {width, height}, anchor::kBottomLeft));
    add(label, {width / 2, height / 2});
    ApplicationManager::getInstance()->add(this, {360, 250}, kToastZ);

    setTintsChildren(true);
    setOpacity(1);
    runAction(act::sequence({act::fadeIn(kFadeSeconds), act::delay(seconds_), act::fadeOut(kFadeSeconds),
                             act::call([this] { end(); })}));
}

void Toast::end() {
    removeFromParent();
    // The queue's reference keeps this toast alive through removeFromParent(). After the pop it
    // may be destroyed, so nothing below may touch a member.
    queue().pop_front();
    if (!queue().empty()) queue().front()->appear();
}
