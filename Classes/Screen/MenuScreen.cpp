#include "Screen/MenuScreen.h"

#include "Base/DesignSpace.h"
#include "Base/MySprite.h"

void MenuScreen::onCreateLayer(BaseLayer* layer) {
    layer->add(MySprite::create(Pic::MenuBackground), kScreenCentre);
    // LATER(menu): the header, the landmarks and the small buttons.
}
