#include "Screen/Landmarks.h"

using namespace engine;

namespace landmarks {

Node* withSign(Pic picture, Pic plate, float plateY, Txt caption) {
    Node* face = ui::picture(picture);
    Node* sign = face->add(ui::picture(plate), {face->width() / 2, plateY});
    ui::addCentred(sign, ui::outlined(caption, 34), {0, 5});
    return face;
}

Node* play(Pic picture) {
    return withSign(picture, Pic::CaptionPlateWide, 100, Txt::Play);
}

Node* tutorial() {
    Sprite* face = ui::picture(Pic::TutorialButton);
    Label* caption =
        face->add(ui::label(Txt::Tutorial, 30, {.color = {251, 230, 125}}), {face->width() / 2, 0});
    // Heavier than elsewhere, as the sands that scroll by behind it are of nearly its colour.
    caption->setOutline(ui::kOutline, 2.5F);
    return face;
}

}  // namespace landmarks
