/*
 * Supplies what the numeric ids of pictures, sounds and texts stand for. Paths are constants, and
 * a path's position in its array is its id, so Pic::PauseButton, 229, reads "play/btsetting.png"
 * from R_Img and Sfx::Click, 6, reads "sound/click2.mp3" from R_Sound. Texts depend on the
 * language, so they sit in two vectors that start empty and must be filled before a lookup can
 * find anything. Inserting or deleting a path shifts the ids after it and breaks the match with
 * the packed picture index, which uses the same numbers; a new picture therefore goes at the end,
 * with kPictureCount raised.
 */
#include "ParserData/ResDefault.h"

#include "engine/core/PerRun.h"

namespace {

// One type for each language, so that each has a table of its own.
template <int Language>
struct TextTable {
    // Indexed by the value of a Txt id: Txt::NextVideoIn is 86, so its text is element 86 and the
    // vector needs at least 87 entries to hold it. Unlike the path arrays, the vector has no
    // length fixed by a constant, so an id has to be compared with size() before it is used as an
    // index. The numbers 0 and 1 given for the template's parameter only make two distinct types,
    // though they agree with the order of Default and Vietnamese in the Language enum.
    std::vector<std::string> texts;
};

}  // namespace

// Hands out the vector itself and not a copy, which is how a loader can fill it and a later reader
// can see the texts. Take the result as a reference or a pointer: a variable declared with plain
// auto would copy the strings, and anything written to it would be lost to the table. A pointer to
// the vector, such as Res::texts_, stays good when the contents are replaced, but a reference to
// one string does not survive the vector being reallocated or cleared.
std::vector<std::string>& ResDefault::R_String() {
    // The type is the key here: calls with TextTable<0> must reach the same object for the texts
    // to persist between them. The member is returned by plain reference, so the object belongs to
    // perRun's storage and not to this function, and the caller has nothing to free. A pointer
    // kept from one run is not for use in the next, since the table is held for one run.
    return engine::perRun<TextTable<0>>().texts;
}

// Has the same name and signature as the default language's function, so code that picks a
// language once can keep a pointer to the chosen vector and read it without asking again which
// language it is. Nothing falls back from here to the default texts: while this vector is empty,
// an id looked up in it finds no text, even if the other table holds one.
std::vector<std::string>& Res_vn::R_String() {
    // The argument 1 must differ from the 0 used for the default language. If both were equal, the
    // two functions would return one shared vector, and loading either language would change the
    // texts that the other gives under the same ids.
    return engine::perRun<TextTable<1>>().texts;
}

// Each row starts with the id of its first path.
// clang-format off
const std::array<std::string_view, kPictureCount> ResDefault::R_Img = {
    /*   0 */ "Achievement/bg_ic.png", "Achievement/bt_nhan.png", "Achievement/bt_nhanusl.png",
    /*   3 */ "Achievement/icon/1.png", "Achievement/icon/10.png", "Achievement/icon/11.png",
    /*   6 */ "Achievement/icon/2.png", "Achievement/icon/3.png", "Achievement/icon/4.png", "Achievement/icon/5.png",
    /*  10 */ "Achievement/icon/6.png", "Achievement/icon/7.png", "Achievement/icon/8.png", "Achievement/icon/9.png",
    /*  14 */ "Achievement/icon_active/1.png", "Achievement/icon_active/10.png", "Achievement/icon_active/11.png",
    /*  17 */ "Achievement/icon_active/2.png", "Achievement/icon_active/3.png", "Achievement/icon_active/4.png",
    /*  20 */ "Achievement/icon_active/5.png", "Achievement/icon_active/6.png", "Achievement/icon_active/7.png",
    /*  23 */ "Achievement/icon_active/8.png", "Achievement/icon_active/9.png",
    /*  25 */ "betting/bt_bet1.png", "betting/bt_bet2.png", "betting/bt_bet3.png",
    /*  28 */ "bullets/acher_b.png", "bullets/acher_skill.png", "bullets/cm_b.png", "bullets/fire_black.png",
    /*  32 */ "Card/card_1.png", "Card/card_2.png", "Card/card_3.png", "Card/card_4.png", "Card/card_5.png",
    /*  37 */ "Card/card_6.png", "Card/card_7.png",
    /*  39 */ "common/abc.png", "common/arrow.png", "common/bg_black_round.png", "common/bgedt_tran.png",
    /*  43 */ "common/bt_accept.png", "common/bt_bg1.png", "common/bt_bg2.png", "common/bt_close_advgame.png",
    /*  47 */ "common/bt_download_advgame.png", "common/bt_download_select_advgame.png", "common/bt_huy.png",
    /*  50 */ "common/loadding.png", "common/lv_bg.png", "common/popup_bgnormal.png", "common/sale.png",
    /*  54 */ "common/splash.jpg",
    /*  55 */ "conf/Particles/abc.png", "conf/Particles/fire.png", "conf/Particles/stars.png",
    /*  58 */ "conf/play/efx_thunder.png", "conf/play/light.png",
    /*  60 */ "boss/b1/Alistar.png", "boss/b1/Alistar2.png", "boss/b2/assasin.png", "boss/b3/mirven.png",
    /*  64 */ "boss/b4/monster.png", "boss/b5/hell.png", "boss/b5/hell2.png", "boss/b6/demon.png",
    /*  68 */ "boss/b7/titan.png", "boss/b7/titan2.png",
    /*  70 */ "hero/h1/acher.png", "hero/h2/swordman.png", "hero/h3/akazan.png", "hero/h4/mage.png",
    /*  74 */ "hero/h4/mage2.png", "hero/h5/hero_3.png", "hero/h6/Hina.png", "hero/h7/Lightknight.png",
    /*  78 */ "play/Effect/image.png",
    /*  79 */ "Daily/bg_daily1.png", "Daily/bg_daily2.png", "Daily/bg_daily3.png", "Daily/bg_list_popup.png",
    /*  83 */ "Daily/bg_listitem.png", "Daily/bg_popup2.png", "Daily/bg_popup3.png", "Daily/bg_popup_1.png",
    /*  87 */ "Daily/bt_check.png", "Daily/bt_close.png", "Daily/bt_nhan.png", "Daily/bt_nhanusl.png",
    /*  91 */ "Daily/bt_nhanusl2.png", "Daily/Card.png", "Daily/card_1.png", "Daily/card_2.png", "Daily/card_3.png",
    /*  96 */ "Daily/card_4.png", "Daily/card_5.png", "Daily/card_6.png", "Daily/card_7.png", "Daily/ic_mana.png",
    /* 101 */ "map/1.jpg", "map/2.jpg", "map/3.jpg", "map/4.jpg", "map/5.jpg", "map/6.jpg", "map/ava_default.png",
    /* 108 */ "map/bg_cell.png", "map/bg_endgame.png", "map/bg_ic.png", "map/bg_Item.png", "map/bt_check.png",
    /* 113 */ "map/bt_next.png", "map/bt_play.png", "map/bt_share.png", "map/bt_shop.png", "map/bt_watch.png",
    /* 118 */ "map/exp.png", "map/fire.png", "map/flagwin.png", "map/ic_dead.png", "map/ic_next.png",
    /* 123 */ "map/ic_plus.png", "map/invite.png", "map/item_fog.png", "map/item_health.png", "map/item_hide.png",
    /* 128 */ "map/item_magic.png", "map/item_shield.png", "map/lose.png", "map/selectmap1.png", "map/selectmap2.png",
    /* 133 */ "map/selectmapdis.png", "map/share.png", "map/star.png", "map/time.png", "map/tutorial.png",
    /* 138 */ "map/txt_crazy.png", "map/txt_hard.png", "map/txt_medium.png", "map/un_star.png", "map/victory.png",
    /* 143 */ "menu/achievement.png", "menu/ava_default.png", "menu/bg_exp.png", "menu/bg_level.png",
    /* 147 */ "menu/bg_main.jpg", "menu/bg_res.png", "menu/bg_text1.png", "menu/bg_text2.png", "menu/bound_ava.png",
    /* 152 */ "menu/bt_back.png", "",
    /* 154 */ "menu/bt_setting.png", "menu/cloud.png", "menu/ic_add.png", "menu/ic_daily.png", "menu/ic_gem.png",
    /* 159 */ "menu/ic_giftcode.png", "menu/ic_gold.png", "menu/ic_mana.png", "menu/ic_notice.png",
    /* 163 */ "menu/ic_onlinegift.png", "menu/ic_rank.png", "menu/ic_spin.png", "menu/icon_hero.png",
    /* 167 */ "menu/line_vertical.png", "menu/lv_bar.png", "menu/lv_bg.png", "menu/map_icsl.png",
    /* 171 */ "menu/maps_icsl.png", "menu/particleFire_32.png", "menu/round_bg.png", "menu/shop_icsl.png",
    /* 175 */ "menu/top_bg.png",
    /* 176 */ "Menu_new/ava_default.png", "Menu_new/bg_avt.png", "Menu_new/bg_avtar.png", "Menu_new/bg_main.jpg",
    /* 180 */ "Menu_new/bt_code.png", "Menu_new/bt_daily2.png", "",
    /* 183 */ "Menu_new/bt_online.png", "Menu_new/bt_setting.png", "Menu_new/ic_achievement.png",
    /* 186 */ "Menu_new/ic_hero.png", "Menu_new/ic_map.png", "Menu_new/ic_pvp.png", "Menu_new/ic_rank.png",
    /* 190 */ "Menu_new/ic_shop.png", "Menu_new/ic_spin.png", "Menu_new/line1.png", "Menu_new/line2.png",
    /* 194 */ "Mission/gift.png", "Mission/gift_open.png", "Mission/gift_received.png", "Mission/line_vertical.png",
    /* 198 */ "Mission/progress.png", "Mission/progressBg.png", "Mission/progressBgBigGift.png",
    /* 201 */ "Mission/progressBigGift.png", "", "", "", "", "", "", "", "", "", "", "",
    /* 213 */ "play/an5.png", "play/arrow.png", "play/ball.png", "play/bg.jpg", "play/bg_number.png",
    /* 218 */ "play/bg_play1.jpg", "play/bg_play2.jpg", "play/bg_play3.jpg", "play/bg_play4.jpg", "play/bg_play5.jpg",
    /* 223 */ "play/bgplayer.png", "play/blood.png", "play/blood1.png", "play/blood2.png", "play/border.png",
    /* 228 */ "play/bt_check.png", "play/btsetting.png", "play/brelvin_pices.png", "play/excellent.png",
    /* 232 */ "play/explosion.png", "play/fire.png", "play/good.png", "play/handmouse.png", "play/hitsword.png",
    /* 237 */ "play/hitsword2.png", "play/ic_fire.png", "play/item_bt_bg.png", "play/item_bt_bg_tran.png",
    /* 241 */ "play/item_hide.png", "play/items_bg.png", "play/khung.png", "play/lightcircle.png",
    /* 245 */ "play/lightrun.png", "play/mana.png", "play/may1.png", "play/may2.png", "play/nice.png",
    /* 250 */ "play/nomove.png", "play/quaichet.png", "play/select.png", "play/shadow.png", "play/top_bg.png",
    /* 255 */ "play/items/bomb.jpg", "play/items/Exillent.jpg", "play/items/Great.jpg", "play/items/Nice.jpg",
    /* 259 */ "play/items/thang.jpg", "play/items/vuong.jpg",
    /* 261 */ "popup/bg_content.png", "popup/bg_popup.png",
    /* 263 */ "profile/box1_bg.png", "profile/box2_bg.png", "profile/box_bg.png", "profile/info_bg.png",
    /* 267 */ "profile/linr_v.png", "profile/star.png", "profile/title_bg.png",
    /* 270 */ "rank/ava_default.png", "rank/bg_self.png", "rank/tab1.png", "rank/tab2.png", "rank/tab_1.png",
    /* 275 */ "rank/tab_2.png", "rank/tab_2sl.png", "rank/tab_3.png", "rank/tab_sl.png", "rank/tab_sl3.png",
    /* 280 */ "Rate/bg_rate.png", "Rate/bt_later.png", "Rate/bt_rate.png", "Rate/star_1.png", "Rate/star_2.png",
    /* 285 */ "setting/bg_sound.png", "setting/control.png", "setting/ic_music.png", "setting/ic_sound.png",
    /* 289 */ "setting/scroll_bg.png",
    /* 290 */ "shop/all_heroes.png", "shop/bg.jpg", "shop/bg_level.png", "",
    /* 294 */ "shop/bonus.png", "shop/card_1.png", "shop/card_2.png", "shop/card_3.png", "shop/combo_1.png",
    /* 299 */ "shop/combo_2.png", "shop/combo_3.png", "shop/combo_4.png", "shop/combo_5.png", "shop/combo_6.png",
    /* 304 */ "shop/combo_7.png", "shop/effect.png", "shop/gems_1.png", "shop/gems_2.png", "shop/gems_3.png",
    /* 309 */ "shop/gems_4.png", "shop/gems_5.png", "shop/gold_1.png", "shop/gold_2.png", "shop/gold_3.png",
    /* 314 */ "shop/gold_4.png", "shop/gold_5.png", "shop/hero_1.png", "shop/hero_2.png", "shop/hero_3.png",
    /* 319 */ "shop/hero_4.png", "shop/hero_5.png", "shop/hero_6.png", "shop/hero_7.png", "shop/item_1.png",
    /* 324 */ "shop/item_2.png", "shop/item_3.png", "shop/item_4.png", "shop/item_5.png", "shop/item_bg.png",
    /* 329 */ "shop/itemx10.png", "shop/mana_1.png", "shop/mana_2.png", "shop/mana_3.png", "", "", "",
    /* 336 */ "shop/pop_bg.png", "shop/sale_bg.png", "shop/tab_bg.png", "shop/tab_sl.png", "shop/value_bg.png",
    /* 341 */ "skills/b1_skill.png", "skills/b2_skill.png", "skills/b3_skill.png", "skills/b4_skill.png",
    /* 345 */ "skills/h1_skill.png", "skills/h2_skill.png", "skills/h3_skill.png", "skills/h4_skill.png",
    /* 349 */ "skills/h5_skill.png", "skills/h6_skill.png", "skills/h7_skill.png",
    /* 352 */ "Spine/bg.png", "Spine/bg_popup.png", "Spine/bt_spin.png", "Spine/bt_watch.png", "Spine/effect.png",
    /* 357 */ "Spine/ic_card.png", "Spine/ic_gem.png", "Spine/ic_gold.png", "Spine/ic_mana.png",
    /* 361 */ "Spine/item_health.png", "Spine/item_magic.png", "Spine/item_shield.png", "Spine/particle.png",
    /* 365 */ "Spine/spin1.png", "Spine/spin2.png",
    /* 367 */ "tutorial/bg_tut.png", "tutorial/girl.png", "tutorial/touch_eff.png", "tutorial/touch_eff_2.png",
    /* 371 */ "upgrade/be.png", "upgrade/bg_rank.png", "upgrade/bt_next.png", "upgrade/bt_up.png",
    /* 375 */ "upgrade/ic_lock.png", "upgrade/ic_next.png", "upgrade/ic_up.png", "upgrade/index.png",
    /* 379 */ "upgrade/index_bg.png",
    /* 380 */ "wait/avata_bg.png", "wait/be.png", "wait/box_bg.png", "wait/bt_login1.png", "wait/bt_login2.png",
    /* 385 */ "wait/ic_attack.png", "wait/ic_defense.png", "wait/ic_hp.png", "wait/law_bg.png", "wait/top_bg.png",
};

// Sfx names every position from 0 to 22, so an entry left out makes the later names play a
// neighbour's sound: without "sound/an4.mp3" at 0, Sfx::Click would reach
// "sound/doi2vienquindaro.mp3". The compiler rejects more than kSoundCount paths but accepts
// fewer, leaving empty views at the end. The views point at string literals, which last as long as
// the program, so they can be copied and kept. The header has to be included above, as its extern
// declaration gives this const array external linkage.
const std::array<std::string_view, kSoundCount> ResDefault::R_Sound = {
    /*   0 */ "sound/an4.mp3", "sound/anipower.mp3", "sound/anquindaro.mp3", "sound/bg_play.mp3", "sound/bgsound.mp3",
    /*   5 */ "sound/click1.mp3", "sound/click2.mp3", "sound/doi2vienquindaro.mp3", "sound/explosionend.mp3",
    /*   9 */ "sound/explosionll.mp3", "sound/gameover.mp3", "sound/get_coin.mp3", "sound/get_item.mp3",
    /*  13 */ "sound/getProp.mp3", "sound/gift.mp3", "sound/next_level.mp3", "sound/nguoi_chem_vao_quai.mp3",
    /*  17 */ "sound/quai_ban_skill.mp3", "sound/refresh.mp3", "sound/spin.mp3", "sound/tia_set.mp3",
    /*  21 */ "sound/upgrade_completed.mp3", "sound/upgrade_success.mp3",
};
// clang-format on
