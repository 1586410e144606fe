"""The versus mode's rivals: invented users, and plays rolled from the balance table's seed."""

import itertools
import random

from .balance import hero_steps
from .runner import Job
from .sources import blaming, json_bytes, read_json

ATTACK, POWER_UP, ITEM = 0, 2, 3
HEAL, DEFENSE_UP, ATTACK_UP = 1, 2, 3
BOMB, LASER, COLOUR_BOMB = 1, 2, 4
RECORDED_ITEMS = [1, 2, 3, 4]  # magic leaves no event
ITEM_SLOTS = 3

# Weight, damage in tenths of the hero's attack, combo level, special flags, power-up.
MOVES = [
    (38, (30, 30), 0, 0, None),
    (16, (48, 48), 1, 0, None),
    (18, (60, 95), 0, 0, None),
    (12, (90, 150), 1, 0, HEAL),
    (8, (160, 220), 2, BOMB, HEAL),
    (5, (240, 300), 2, LASER, DEFENSE_UP),
    (3, (280, 380), 2, COLOUR_BOMB, ATTACK_UP),
]


def _play(dice, moves, items):
    item_at = dict(zip(dice.sample(range(2, 14), len(items)), items))
    events = []
    for move in range(moves):
        _, damage, combo, flags, power_up = dice.choices(MOVES, [row[0] for row in MOVES])[0]
        if move in item_at:
            events.append((dice.randint(600, 1500), ITEM, item_at[move]))
        if power_up:
            events.append((dice.randint(1500, 3000), POWER_UP, power_up))
        events.append((dice.randint(2500, 6000), ATTACK, dice.randint(*damage), combo, flags))
    return ";".join(",".join(map(str, event)) for event in events)


def recorded_plays(table):
    rules = table["opponents"]
    dice = random.Random(rules["seed"])
    plays = {}
    for level, hero in itertools.product(rules["hero_levels"], range(len(table["heroes"]))):
        items = sorted(dice.sample(RECORDED_ITEMS, ITEM_SLOTS))
        plays[f"play{len(plays) + 1}"] = {
            "idxhero": hero,
            "lvhero": (level - 1) * len(hero_steps(table, hero)) // table["hero_levels"],
            "rankhero": (level - 1) * len(table["ranks"]) // table["hero_levels"],
            "itemsue": ",".join(f"{item},1" for item in items),
            "list": _play(dice, rules["moves"], items),
        }
    return plays


def users(names):
    pairs = list(itertools.product(names["given"], names["family"]))
    random.Random(names["seed"]).shuffle(pairs)
    # Not numbers, so that no id can be a real person's account.
    return [{"fbid": f"rival{i}", "username": " ".join(pair)} for i, pair in enumerate(pairs)]


def jobs(assets):
    table, names = assets / "balance.json", assets / "text/rival_names.json"
    with blaming(table):
        plays = recorded_plays(read_json(table))
    with blaming(names):
        records = users(read_json(names))
    yield Job.of_bytes("conf/dataplay.json", table, json_bytes(plays))
    yield Job.of_bytes("conf/users.json", names, json_bytes({"RECORDS": records}))
