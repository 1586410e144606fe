"""Derives the hero, boss and level files from assets/balance.json."""

from .runner import Job
from .sources import blaming, json_bytes, read_json

LEVELS_PER_BOSS = 10
COLOURS = 6
MAP_ITEMS = ["magic", "health", "shield"]
BOSS_FIRE_SECONDS = 3
GOLD, GEMS, ITEM, CARDS = range(4)
TRIGGERS = {"heal": 0, "defense": 1, "attack": 2, "bomb": 3, "colour_bomb": 4, "laser": 5}


def curve(points, at):
    """Reads a {"position": value} curve, which grows by a steady ratio between its points."""
    known = sorted((int(position), value) for position, value in points.items())
    for (start, low), (end, high) in zip(known, known[1:]):
        if start <= at <= end:
            return low * (high / low) ** ((at - start) / (end - start))
    raise ValueError(f"the curve {points} does not reach {at}")


def _nearest(step, value):
    return round(value / step) * step


def _stats(curves, fighter, at, boost=1):
    def stat(name):
        return curve(curves[name], at) * fighter[name] * boost

    return {
        "attack": round(stat("attack")),
        "defense": round(stat("defense")),
        "blood": _nearest(10, stat("hp")),
    }


def _hero_step(rules, hero, level):
    gold = _nearest(10, curve(rules["gold_price"], level)) if level > hero["joins_at"] else 0
    return _stats(rules, hero, level) | {
        "gold_up": gold,
        "gem_up": round(gold / rules["gold_per_gem"]),
        # The tutorial buys the second level before any map level is won.
        "levelrequire": max(0, int((level - 2) * rules["map_levels_per_step"])),
    }


def hero_steps(table, index):
    """The places on the heroes' curves that a hero's levels stand for."""
    return range(table["heroes"][index]["joins_at"], table["hero_levels"] + 1)


def hero_file(table, index):
    hero = table["heroes"][index]
    return {
        "id": index + 1,
        "name": hero["name"],
        "unlock_gold": hero["gold"],
        "unlock_gem": hero["gems"],
        "unlock_card": {"card_id": index, "card_num": hero["cards"]},
        "list_rank": [
            {"index": i, "power": row["power"], "card_up_idx": index + 1, "card_num": row["cards"]}
            for i, row in enumerate(table["ranks"])
        ],
        "list_level": [_hero_step(table["hero"], hero, level) for level in hero_steps(table, index)],
    }


def _last_stand(rules, level):
    """The factor for a boss's tenth and last level."""
    return rules["last_stand"] if level % LEVELS_PER_BOSS == 0 else 1


def boss_file(table, index):
    rules, boss, first = table["boss"], table["bosses"][index], index * LEVELS_PER_BOSS + 1
    return {
        "id": index + 1,
        "name": boss["name"],
        "list_level": [
            _stats(rules, boss, level, _last_stand(rules, level)) | {"time_fire": BOSS_FIRE_SECONDS}
            for level in range(first, first + LEVELS_PER_BOSS)
        ],
    }


def _targets_and_drops(stars, level):
    """Each target takes a supply of its own, so every target can be met."""
    targets, drops = [], []
    for slot in range(sum(level >= first for first in stars["targets_from_level"])):
        colour = (level - 1 + 2 * slot) % COLOURS
        pieces = round(curve(stars["pieces"], level))
        targets.append({"name": "pieces", "sub_type": colour, "num": pieces})
        drops += [
            {"name": trigger, "type": TRIGGERS[trigger], "itemsubtype": colour, "itemnum": amount}
            for trigger, amount in stars["supplies"][slot].items()
        ]
    return targets, drops


def _rewards(table, level):
    """What the first win pays, and what every later one does."""
    rules = table["rewards"]
    boost = _last_stand(rules, level)
    gold, gems = curve(rules["gold"], level), curve(rules["gems"], level)
    boss, stage = divmod(level - 1, LEVELS_PER_BOSS)
    cards = table["bosses"][boss]["cards"]
    hero = [row["name"] for row in table["heroes"]].index(cards[stage % len(cards)])
    first = [
        {"name": "gold", "type": GOLD, "num": _nearest(10, gold * boost)},
        {"name": "gems", "type": GEMS, "num": round(gems * boost)},
        {"name": "cards", "type": CARDS, "sub_type": hero, "num": round(rules["cards"] * boost)},
    ]
    if level % rules["item_every"] == 0:
        item = (level // rules["item_every"] - 1) % len(MAP_ITEMS)
        first.append({"name": MAP_ITEMS[item], "type": ITEM, "sub_type": item, "num": 1})
    replay = [
        {"name": "gold", "type": GOLD, "num": _nearest(10, gold * rules["replay_share"])},
        {"name": "gems", "type": GEMS, "num": round(gems * rules["replay_share"])},
        {"name": "cards", "type": CARDS, "sub_type": hero, "num": 1},
    ]
    return first, replay


def level_file(table, index):
    level = index + 1
    targets, drops = _targets_and_drops(table["stars"], level)
    first, replay = _rewards(table, level)
    return {
        "id": level,
        "boss": index // LEVELS_PER_BOSS + 1,
        "boss_level": index % LEVELS_PER_BOSS + 1,
        "star_3": {"time": _nearest(5, curve(table["stars"]["seconds"], level)), "items": targets},
        "receiver": first,
        "receiver2": replay,
        "drop": drops,
    }


def jobs(assets):
    source = assets / "balance.json"
    table = read_json(source)
    with blaming(source):
        for stem, derive, count in [
            ("Heros/hero", hero_file, len(table["heroes"])),
            ("Boss/boss", boss_file, len(table["bosses"])),
            ("Levels/level", level_file, len(table["bosses"]) * LEVELS_PER_BOSS),
        ]:
            for index in range(count):
                document = json_bytes(derive(table, index))
                yield Job.of_bytes(f"conf/{stem}{index + 1}.json", source, document)
