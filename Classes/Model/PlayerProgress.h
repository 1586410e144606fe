#pragma once

namespace engine {
class Store;
}
struct PlayerModel;

/// The player's level and experience, the mana pool, the map's unlocked level and stars, and when to ask for
/// a rating. It decides and stores; telling the player is for whoever called.
class PlayerProgress {
public:
    /// `store` must outlive this object.
    explicit PlayerProgress(engine::Store& store) : store_(store) {}

    /// `player`, which may be null, gets the level whenever it changes, and must outlive the use of this.
    void load(PlayerModel* player);

    /// From 0; shown as one more.
    int level() const;
    int experience() const;
    int experienceToNextLevel() const;
    /// Gains at most one level; what is left over counts at the next call.
    bool addExperience(int amount);
    /// Without looking for a level-up.
    bool addExperienceOnly(int amount);
    void raiseLevel();

    int mana();
    /// Seconds to the next point. Negative when the pool is full, and possibly just after a refill.
    int manaCountdown();
    bool addMana(int amount);

    /// The highest level that may be played.
    int unlockedLevel() const;
    void unlockAfter(int wonLevel);
    int stars(int level) const;
    /// Stars never fall. Answers how many more the level holds now.
    int setStars(int level, int stars);

    void countWinForRating();
    /// Whether the rating popup is due; at most once for each win counted.
    bool ratingDue();
    void declineRating();
    void resetRating();

private:
    /// Runs `change` on the stored pool and keeps what it made of it.
    template <class Change>
    auto withManaPool(Change change);
    bool ratingWanted() const;

    engine::Store& store_;
    PlayerModel* player_ = nullptr;
    bool ratingArmed_ = false;
};
