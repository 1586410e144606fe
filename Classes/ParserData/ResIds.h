/*
 * Names the numbers by which pictures, sounds and texts are looked up, and works out ids that
 * depend on a hero, an item, a colour or a similar game value. An enumerator's value is a position
 * in a table kept elsewhere, so the numbers must move together with the tables. Where ids lie in
 * the order of the game value, the functions at the end add it to the start of a run through
 * idInRun; where the order differs, a small array gives the place or the id. They are constexpr,
 * so a result can be a compile-time constant.
 */
#pragma once

#include <algorithm>
#include <array>

#include "Model/GameTypes.h"

// One more than the highest picture id, VersusBacking at 389. It sizes R_Img, where too many paths
// fail to compile and too few leave empty ones at the end.
constexpr int kPictureCount = 390;
constexpr int kSoundCount = 23;
constexpr int kTextCount = 127;

/// Picture ids: places in the packed picture index. A name ending in `First` starts a run; pick from it
/// with the functions at the end of this file. Bullets and skill sheets are found by path.
enum class Pic {
    // Lies outside the table, so getImg gives the empty text for it. Zero could not serve, since
    // id 0 is a real picture, "Achievement/bg_ic.png".
    None = -1,
    ClaimButton = 1,
    ClaimButtonGrey = 2,
    // Eleven grey icons at 3 to 13 and eleven lit ones at 14 to 24 have their files in the same
    // order, so one place works for both runs.
    AchievementGreyFirst = 3,
    AchievementLitFirst = 14,
    StakeCardLow = 25,
    StakeCardMid = 26,
    StakeCardHigh = 27,
    HeroCardFirst = 32,
    ToastBacking = 41,
    TextBoxBacking = 45,
    Spinner = 50,
    Splash = 54,
    ParticleSoftLight = 55,
    ParticleFlame = 56,
    ParticleStar = 57,
    BoltSheet = 58,
    GlowDot = 59,

    GiftRowTaken = 79,
    GiftRowToday = 80,
    GiftRowComing = 81,
    RewardCell = 83,
    CheckLarge = 87,
    CloseButton = 88,
    LargeButtonDisabled = 91,
    SmallCard = 92,
    SmallCardFirst = 93,
    GiftMana = 100,

    WorldMapFirst = 101,
    CountBadge = 110,
    ItemFace = 111,
    CheckSmall = 112,
    LargeButtonSecond = 113,
    LargeButtonMain = 114,
    SmallButtonShare = 115,
    SmallButtonShop = 116,
    SmallButtonVideo = 117,
    Experience = 118,
    ParticleMap = 119,
    PlusMark = 123,
    Invite = 124,
    ItemFog = 125,
    ItemHealth = 126,
    ItemHide = 127,
    ItemMagic = 128,
    ItemShield = 129,
    DefeatBanner = 130,
    LevelNodeDone = 131,
    LevelNodeCurrent = 132,
    LevelNodeLocked = 133,
    Share = 134,
    StarEarned = 135,
    Clock = 136,
    TutorialButton = 137,
    StarUnearned = 141,
    VictoryBanner = 142,

    DefaultAvatar = 144,
    ListBackground = 147,
    CurrencyPanel = 148,
    CaptionPlate = 149,
    CaptionPlateWide = 150,
    BackButton = 152,
    AddButton = 156,
    Gem = 158,
    Gold = 160,
    Mana = 161,
    NoticeBadge = 162,
    TutorialHeroesButton = 166,
    HeaderDivider = 167,
    TutorialPlayButton = 171,
    CounterBox = 173,
    HeaderBar = 175,
    MenuAvatar = 176,
    MenuAvatarPanel = 177,
    MenuAvatarRing = 178,
    MenuBackground = 179,
    MenuGiftCode = 180,
    MenuDailyGift = 181,
    MenuOnlineGift = 183,
    MenuSettings = 184,
    MenuAchievements = 185,
    MenuHeroes = 186,
    MenuPlay = 187,
    MenuVersus = 188,
    MenuRankings = 189,
    MenuShop = 190,
    MenuWheel = 191,
    ExperienceFill = 192,
    ExperienceTrack = 193,

    ChestClosed = 194,
    ChestReady = 195,
    ChestEmptied = 196,
    ProgressFill = 198,
    ProgressTrack = 199,
    ChestBarTrack = 200,
    ChestBarFill = 201,

    ColourBomb = 213,
    HintArrow = 214,
    ParticleBall = 215,
    GoalBadgeCounting = 217,
    BattleGroundFirst = 218,
    FighterEmblem = 223,
    HitSplashSheet = 224,
    HpFillPlayer = 225,
    HpFillRival = 226,
    LaserOverlaySheet = 227,
    GoalBadgeMet = 228,
    PauseButton = 229,
    PieceSheet = 230,
    AttackUp = 231,
    ExplosionSheet = 232,
    FlameSheet = 233,
    DefenseUp = 234,
    PointingHand = 235,
    SlashSheet = 236,
    SlashSheet2 = 237,
    PowerOrb = 238,
    ItemSlot = 239,
    ItemSlotShade = 240,
    HiddenPiece = 241,
    ItemBar = 242,
    Board = 243,
    BoardSweep = 245,
    PowerFill = 246,
    FogCloud1 = 247,
    FogCloud2 = 248,
    Heal = 249,
    NoMovesSign = 250,
    EndBurstSheet = 251,
    SelectionMarker = 252,
    FighterShadow = 253,
    BattleTopPanel = 254,
    // The numbers follow the file names and not the colours: colour 0 is at 258 and colour 3 at
    // 255. That is why goalPic uses an array and not idInRun.
    GoalColour3 = 255,
    GoalColour2 = 256,
    GoalColour1 = 257,
    GoalColour0 = 258,
    GoalColour4 = 259,
    GoalColour5 = 260,

    InnerPanel = 261,
    PopupPanel = 262,
    LightBox1 = 263,
    LightBox2 = 264,
    ProfileCell = 265,
    SmallStar = 268,
    Ribbon = 269,
    RankingAvatar = 270,
    OwnRankBar = 271,
    RankingTab = 272,
    RankingTabSelected = 273,
    TabLeft = 274,
    TabRight = 277,
    TabLeftSelected = 278,
    TabRightSelected = 279,
    RatingPanel = 280,
    RatingLaterButton = 281,
    RatingRateButton = 282,
    RatingStarFull = 283,
    RatingStarEmpty = 284,
    SliderTrack = 285,
    SliderThumb = 286,
    MusicIcon = 287,
    EffectsIcon = 288,
    SliderFill = 289,

    ShopBackground = 291,
    EmptyIcon = 295,
    GoodsGlow = 305,
    ShopGems = 306,
    ShopGoldFirst = 311,
    ShopItemFirst = 323,
    ShopCell = 328,
    ShopManaFirst = 330,
    ResultPanel = 336,
    ShopTab = 338,
    ShopTabSelected = 339,
    AmountPlate = 340,

    DarkBackdrop = 352,
    SpinButton = 354,
    SpinButtonVideo = 355,
    Rays = 356,
    PrizeGem = 358,
    PrizeGold = 359,
    PrizeMana = 360,
    PrizeHealth = 361,
    PrizeMagic = 362,
    PrizeShield = 363,
    ParticleWheel = 364,
    Wheel = 365,
    WheelFrame = 366,

    TutorialTextBox = 367,
    TutorialGuide = 368,
    PointerRing1 = 369,
    PointerRing2 = 370,

    HeroPedestal = 371,
    RankPanel = 372,
    UpgradeButton = 374,
    Lock = 375,
    ArrowRight = 376,
    ArrowUp = 377,
    StatBarFill = 378,
    StatBarTrack = 379,

    NamePlate = 380,
    VersusPedestal = 381,
    VersusItemSlot = 382,
    SignInButton1 = 383,
    SignInButton2 = 384,
    AttackIcon = 385,
    DefenseIcon = 386,
    HpIcon = 387,
    ItemPicker = 388,
    VersusBacking = 389,
};

enum class Sfx {
    BombMatch = 0,
    PowerGain = 1,
    Match = 2,
    BattleMusic = 3,
    MenuMusic = 4,
    SoftClick = 5,
    Click = 6,
    Swap = 7,
    EndBurst = 8,
    Explosion = 9,
    Defeat = 10,
    Coins = 11,
    GetItem = 12,
    GetProp = 13,
    Prize = 14,
    Victory = 15,
    Hit = 16,
    BossSkill = 17,
    BoardRefresh = 18,
    WheelSpin = 19,
    Lightning = 20,
    UpgradeDone = 21,
    UpgradeEffect = 22,
};

enum class Txt {
    DailyMissions = 15,
    Achievements = 16,
    Shop = 18,
    MenuOnlineGift = 20,
    MenuDailyGift = 22,
    Play = 24,
    Versus = 25,
    MenuSettings = 27,
    Leave = 30,
    Rate = 31,
    RateLater = 32,
    RateNotNow = 33,
    RateTitle = 34,
    RateThanksTitle = 35,
    RateQuestion = 36,
    RateThanks = 37,
    Close = 38,
    ShopGems = 39,
    ShopGold = 40,
    ShopItems = 41,
    GiftCode = 43,
    Time = 44,
    Spin = 46,
    Claim = 49,
    Seconds = 50,
    DailyGiftTitle = 52,
    OnlineGiftTitle = 53,
    NotEnoughMana = 54,
    ChooseStake = 55,
    RankingsTitle = 57,
    // Starts a run of four, up to TopEvent at 61, though its name lacks First. rankingTxt relies
    // on these staying in the order of Ranking.
    TopRich = 58,
    TopLevel = 59,
    TopWins = 60,
    TopEvent = 61,
    Points = 62,
    Wins = 63,
    YourRank = 64,
    NoRanking = 65,
    Tutorial = 66,
    Rewards = 67,
    Targets = 68,
    Items = 70,
    WatchVideo = 71,
    SupportItemTitle = 72,
    TutorialDone = 73,
    TargetMet = 74,
    TargetMissed = 75,
    Replay = 76,
    Next = 77,
    Heroes = 78,
    Defeat = 79,
    Description = 80,
    SettingsTitle = 81,
    Continue = 84,
    Quit = 85,
    /// Holds one %d, the seconds to wait.
    NextVideoIn = 86,
    NoMoreVideos = 87,
    NoVideoReady = 88,
    TypeCode = 90,
    WrongCode = 91,
    CodeRedeemed = 92,
    Stake = 93,
    // Five help texts take 101 to 105 and Ok follows at 106, so a sixth item would show the Ok
    // text unless the ids moved.
    ItemHelpFirst = 101,
    Ok = 106,

    GuideWelcome = 107,
    GuideStory1 = 108,
    GuideStory2 = 109,
    GuideStory3 = 110,
    GuideOpenMap = 111,
    GuideTapTutorial = 112,
    GuideBattle = 113,
    GuideMatches = 114,
    GuideSwipe = 115,
    GuideMakeBomb = 116,
    GuideSetOffBomb = 117,
    GuideLaser = 118,
    GuideColourBomb = 119,
    GuideItemBar = 120,
    GuideMagic = 121,
    GuideHealth = 122,
    GuideShield = 123,
    GuideOpenHeroes = 124,
    GuideLevelUp = 125,
    GuideWellDone = 126,
};

/// Place `index` in a run of `count` ids; an index outside the run gives its nearest end.
template <class Id>
constexpr Id idInRun(Id first, int count, int index) {
    // The count must be at least 1, because std::clamp is undefined when its upper bound is below
    // the lower. With first at 101 and a count of 6, index 9 becomes 5 and gives 106.
    return static_cast<Id>(static_cast<int>(first) + std::clamp(index, 0, count - 1));
}

constexpr int kWorldMapPieces = 6;
// Matches the five paths "play/bg_play1.jpg" to "play/bg_play5.jpg" at 218 to 222; one more would
// reach FighterEmblem.
constexpr int kBattleGroundCount = 5;

/// Anything but gems and gold counts as mana.
constexpr Pic currencyPic(Currency kind) {
    if (kind == Currency::Gem) return Pic::Gem;
    // Mana takes the daily gift's picture at 100, not Pic::Mana at 161.
    return kind == Currency::Gold ? Pic::Gold : Pic::GiftMana;
}
constexpr Pic heroCardPic(int hero) {
    return idInRun(Pic::HeroCardFirst, kHeroCount, hero);
}
constexpr Pic smallCardPic(int hero) {
    return idInRun(Pic::SmallCardFirst, kHeroCount, hero);
}
/// From the bottom of the map upward.
constexpr Pic worldMapPic(int piece) {
    return idInRun(Pic::WorldMapFirst, kWorldMapPieces, piece);
}
constexpr Pic battleGroundPic(int index) {
    // An index past the last ground stays on it: 7 gives 222, so a caller that wants the grounds
    // to repeat has to wrap the index first.
    return idInRun(Pic::BattleGroundFirst, kBattleGroundCount, index);
}
/// Sizes 0 to 4.
constexpr Pic shopGoldPic(int size) {
    return idInRun(Pic::ShopGoldFirst, 5, size);
}
/// Sizes 0 to 2.
constexpr Pic shopManaPic(int size) {
    // The ids after this run, 333 to 335, have empty paths, so a larger count would give ids
    // without a picture.
    return idInRun(Pic::ShopManaFirst, 3, size);
}
constexpr Pic shopItemPic(BattleItem item) {
    // The item is not tested: a value out of range gives an end of the run, where itemPic gives
    // EmptyIcon.
    return idInRun(Pic::ShopItemFirst, kBattleItemCount, static_cast<int>(item));
}

constexpr Pic itemPic(BattleItem item) {
    constexpr std::array kPics{Pic::ItemMagic, Pic::ItemHealth, Pic::ItemShield, Pic::ItemFog, Pic::ItemHide};
    // isValid has to come before the indexing, as nothing clamps the value here. The array is in
    // the order of BattleItem, while the ids are in file-name order, with fog first at 125.
    return isValid(item) ? kPics[static_cast<int>(item)] : Pic::EmptyIcon;
}

constexpr Pic goalPic(int colour) {
    constexpr std::array kPics{Pic::GoalColour0, Pic::GoalColour1, Pic::GoalColour2,
                               Pic::GoalColour3, Pic::GoalColour4, Pic::GoalColour5};
    // kPieceColourCount must not exceed the six entries of the array, or the clamp would let
    // through an index past its end.
    return kPics[std::clamp(colour, 0, kPieceColourCount - 1)];
}

constexpr Pic achievementPic(AchievementType type, bool lit) {
    // The ids follow the file names in text order: 1, 10, 11, 2, 3 and so on.
    constexpr std::array kPlaces{0, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2};
    constexpr int kCount = kPlaces.size();
    // Type 1 has place 3, so its grey icon is 3 + 3 = 6, "Achievement/icon/2.png", and its lit one
    // 14 + 3 = 17. The inner clamp protects the array; a twelfth place would carry the grey run
    // into the lit one, which starts at 14.
    return idInRun(lit ? Pic::AchievementLitFirst : Pic::AchievementGreyFirst, kCount,
                   kPlaces[std::clamp(static_cast<int>(type), 0, kCount - 1)]);
}

constexpr Txt itemHelpTxt(BattleItem item) {
    return idInRun(Txt::ItemHelpFirst, kBattleItemCount, static_cast<int>(item));
}
constexpr Txt rankingTxt(Ranking ranking) {
    return idInRun(Txt::TopRich, kRankingCount, static_cast<int>(ranking));
}
