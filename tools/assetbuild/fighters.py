"""Builds each folder of assets/fighters/ into a skeleton, an atlas with its sheet, and a look."""

import json
from pathlib import PurePosixPath

from . import preview, svg
from .puppets import animator, atlas, figure, film
from .runner import Job
from .sources import SourceError, blaming, json_bytes, read_json

# In the order of a look's attack lists: the normal attack, then the special one.
ATTACKS = ("hit", "skill")
STRIKE = "strike"
HIT_ON_ARRIVAL, HIT_ON_EVENT = 1, 2
BULLET_ARRIVAL = "1"


def _motions(assets, rig):
    """An animation is written out in the rig, or is the name of a shared motion."""
    return {
        name: read_json(assets / f"fighters/motions/{motion}.json")
        if isinstance(motion, str)
        else motion
        for name, motion in rig["animations"].items()
    }


def _stature(rig):
    """The size of the built puppet, as a share of its drawing's."""
    return rig.get("stature", 1)


def _skeleton(drawing, motions, stature):
    skeleton = animator.Animator(figure.read(drawing)).skeleton(motions)
    tracks = [track for animation in skeleton["animations"] for track in animation["tracks"]]
    places = [(bone, "at") for bone in skeleton["bones"] if "at" in bone]
    places += [(key, 1) for track in tracks if track["channel"] == "move" for key in track["keys"]]
    for holder, member in places:
        holder[member] = [round(length * stature, 2) for length in holder[member]]
    return json_bytes(skeleton)


def _attack_steps(name, attack):
    """One step, or a run and one step: the only lists that report one hit and then end."""
    step = {"name_ani": name}
    if "bullet" in attack:
        x, y = attack["from"]
        step["bullet"] = {
            "event": STRIKE,
            "statusSubBlood": HIT_ON_ARRIVAL,
            "bullet_id": attack["bullet"],
            "bullet_lv": 1,
            "bullet_x": x,
            "bullet_y": y,
        }
    else:
        step |= {"event": STRIKE, "statusSubBlood": HIT_ON_EVENT}
    if "effect" in attack:
        x, y = attack["at"]
        event = BULLET_ARRIVAL if "bullet" in attack else STRIKE
        effect = {"event": event, "skillId": attack["effect"], "skill_x": x, "skill_y": y}
        step.get("bullet", step)["skill"] = effect
    return [{"name_ani": "run"}, step | {"return_pos": 1}] if attack.get("charge") else [step]


def look(rig, motions):
    document = {
        "scale": round(rig["scale"] / _stature(rig)),
        # Everyone is drawn facing right, which for a boss is the other way.
        "flip": int(rig.get("boss", False)),
        "shadow_x": 0,
        "shadow_y": 0,
        "del_pos_y": 0,
        "animation": [{"name": name} for name in motions],
    }
    for index, name in enumerate(ATTACKS):
        if [pose["event"] for pose in motions[name]["poses"] if "event" in pose] != [STRIKE]:
            raise ValueError(f"'{name}' must have exactly one event, '{STRIKE}'")
        document[f"fire_{index}"] = _attack_steps(name, rig["attacks"][name])
    return document


def _champion(assets, studio, rig, art):
    """A boss's figure as it defends its land's last level: its halo goes behind it and its crown on top."""
    dress = assets / "fighters/champion.svg"
    back = studio.expand(dress, {"layer": "back"})
    front = studio.expand(dress, {"layer": "front", "crown": rig["crown"]})
    drawing = studio.expand(art, {})
    opening = drawing.index(">", drawing.index("<svg")) + 1
    body, end, rest = drawing.rpartition("</svg>")
    drawing = body[:opening] + back + body[opening:] + front + end + rest
    svg.size(drawing, art)
    return studio.finish(drawing, art)


def _rig_and_drawing(assets, studio, source):
    """A champion's rig names the fighter it dresses, whose rig it takes, all but the attacks."""
    rig = read_json(source)
    if "champion_of" not in rig:
        art = source.with_name("figure.svg")
        return rig, art, studio.picture(art, {})
    with blaming(source):
        base = source.parent.with_name(rig["champion_of"]) / "rig.json"
        rig = {key: value for key, value in read_json(base).items() if key != "attacks"} | rig
        art = base.with_name("figure.svg")
        return rig, art, _champion(assets, studio, rig, art)


def _puppet_jobs(assets, studio, source):
    """The skeleton, the atlas, its sheet and, for a fighter, the look."""
    rig, art, drawing = _rig_and_drawing(assets, studio, source)
    with blaming(source):
        folder, motions = PurePosixPath(rig["folder"]), _motions(assets, rig)
        stem, density, stature = rig["atlas"], rig["density"], _stature(rig)
        yield Job(f"{folder}/{rig['skeleton']}.json", source, _skeleton, (drawing, motions, stature))
        yield Job(f"{folder}/{stem}.atlas.txt", art, atlas.listing, (drawing, density, f"{stem}.png", stature))
        yield Job(f"{folder}/{stem}.png", art, atlas.sheet, (drawing, density))
        if "attacks" in rig:
            yield Job.of_bytes(f"{folder}/{folder.name}.json", source, json_bytes(look(rig, motions)))


def jobs(assets):
    studio = svg.Studio(assets)
    for source in sorted(assets.glob("fighters/*/rig.json")):
        yield from _puppet_jobs(assets, studio, source)


def film_strips(assets, names, frames, zoom, background):
    """A sheet of strips. A name is a fighter, or a fighter and one animation as in wren:hit."""
    studio, strips = svg.Studio(assets), []
    for name in names:
        fighter, _, wanted = name.partition(":")
        source = assets / "fighters" / fighter / "rig.json"
        with blaming(source):
            built = [job.make(*job.args) for job in _puppet_jobs(assets, studio, source)]
        skeleton, listing, sheet = json.loads(built[0]), built[1].decode(), built[2]
        chosen = [each for each in skeleton["animations"] if wanted in ("", each["name"])]
        if not chosen:
            raise SourceError(source, f"no animation '{wanted}'")
        for animation in chosen:
            png = film.strip(skeleton, animation, listing, sheet, frames, zoom)
            strips.append((f"{fighter} {animation['name']}", png))
    return preview.lay_out(strips, background)
