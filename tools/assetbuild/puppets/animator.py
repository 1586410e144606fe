"""Turns a few key poses into tracks: aims the arms, plants the feet, and lets loose parts trail."""

import math

from . import figure as figures
from . import posing

BLEND_SECONDS = 0.1
# A face changes this many seconds before the body reaches its pose.
SWAP_LEAD = 0.08
SAMPLES_PER_SECOND = 60
# A sampled key is dropped when a straight line misses it by fewer degrees than this.
TOLERANCE = 0.25

ARMS = {"near": ("arm", "forearm", "hand"), "far": ("far-arm", "far-forearm", "far-hand")}
BONE_AT_REST = [0, 0, 0, 1, 1]  # rotate, move x and y, scale x and y
POSE_SETTINGS = {"at", "ease", "event", "keep"}

# A loose part is a damped spring, pushed by the air it moves through.
STIFFNESS, DAMPING = 150, 11
DEGREES_PER_SPEED, WIDEST_SWING, FLUTTER = 0.055, 38, 3.5
TRAILING_END = (-25, -55)


class Animator:
    def __init__(self, figure):
        self.parts = figure.jointed()
        self.variants = {part.name: part.variant_of for part in figure.parts if part.variant_of}
        self.joints, self.parents = figure.joints(), figure.parents()
        self.bones = [self._bone(name, parent) for name, parent in self.parents.items()]

    def _bone(self, name, parent):
        if not parent:
            return {"name": name, "at": [0, 0]}
        offset = [own - base for own, base in zip(self.joints[name], self.joints[parent])]
        return {"name": name, "parent": parent, "at": offset}

    def _ancestors(self, name):
        while name := self.parents[name]:
            yield name

    def skeleton(self, motions):
        return {
            "blend": BLEND_SECONDS,
            "bones": self.bones,
            "slots": [
                {"name": name, "bone": name} | ({} if part.hidden else {"picture": name})
                for name, part in self.parts.items()
            ],
            "animations": [self._animation(name, motion) for name, motion in motions.items()],
        }

    def _animation(self, name, motion):
        poses = _spelled_out(motion)
        tracks = [*self._bone_tracks(poses), *self._slot_tracks(poses)]
        count = round(motion["length"] * SAMPLES_PER_SECOND)
        times = [motion["length"] * i / count for i in range(count + 1)]
        for foot in [part for part in self.parts if part.endswith("foot")]:
            tracks = self._planted(foot, tracks, times)
        for bone in self.parents:
            if bone in self.parts and self.parts[bone].sway:
                tracks = self._trailing(bone, tracks, times, motion)
        events = [{"time": pose["at"], "name": pose["event"]} for pose in poses if "event" in pose]
        return {"name": name, "length": motion["length"], "tracks": tracks, "events": events}

    def _bone_values(self, pose):
        """Every bone's five numbers. A shared pose may name parts that this figure lacks."""
        values = {}
        for name in self.parents:
            given = pose.get(name, [])
            given = given if isinstance(given, list) else [given]
            values[name] = given + BONE_AT_REST[len(given) :]
        for side, chain in ARMS.items():
            for name, child, wanted in zip(chain, [*chain[1:], None], pose.get(side, [])):
                if child:
                    drawn = figures.heading(self.joints[name], self.joints[child])
                else:
                    drawn = self.parts[name].turn
                inherited = sum(values[above][0] for above in self._ancestors(name))
                values[name][0] = round(wanted - drawn - inherited, 1)
        return values

    def _bone_tracks(self, poses):
        posed = [self._bone_values(pose) for pose in poses]
        for name in self.parents:
            for channel, pick in (("rotate", 0), ("move", slice(1, 3)), ("scale", slice(3, 5))):
                values = [bones[name][pick] for bones in posed]
                if any(value != posing.AT_REST[channel] for value in values):
                    yield {"bone": name, "channel": channel, "keys": _eased(poses, values)}

    def _slot_tracks(self, poses):
        shown = [pose.get("show", []) for pose in poses]
        for name, part in self.parts.items():
            swaps = [[each for each in names if self.variants.get(each) == name] for names in shown]
            if any(swaps):
                times = [0] + [
                    round(max(pose["at"] - SWAP_LEAD, (before["at"] + pose["at"]) / 2), 3)
                    for before, pose in zip(poses, poses[1:])
                ]
                keys = [[time, [*swap, name][0]] for time, swap in zip(times, swaps)]
                yield {"slot": name, "channel": "picture", "keys": keys}
            elif part.hidden and any(name in names for names in shown):
                colours = [[1, 1, 1, int(name in names)] for names in shown]
                yield {"slot": name, "channel": "picture", "keys": [[0, name]]}
                yield {"slot": name, "channel": "colour", "keys": _eased(poses, colours)}

    def _planted(self, foot, tracks, times):
        """Bends the leg so that the foot is where the poses put it, whatever the hip does."""
        shin, thigh, *above = self._ancestors(foot)
        hip, knee, ankle = (self.joints[name] for name in (thigh, shin, foot))
        upper, lower = math.dist(hip, knee), math.dist(knee, ankle)
        knee_side = math.sin(math.radians(figures.heading(hip, knee) - figures.heading(hip, ankle)))
        angles = {thigh: [], shin: [], foot: []}
        for time in times:
            values = posing.sample(tracks, time)
            carried = (figures.ROOT, figures.BODY)
            values = {key: value for key, value in values.items() if key[0] not in carried}
            start = posing.matrices(self.bones, values)[thigh][4:]
            end = [at + by for at, by in zip(ankle, values.get((foot, "move"), (0, 0)))]
            reach = min(max(math.dist(start, end), abs(upper - lower) + 1), upper + lower - 0.01)
            at_hip = math.copysign(_corner(upper, reach, lower), knee_side)
            at_ankle = math.copysign(_corner(lower, reach, upper), knee_side)
            toward = figures.heading(start, end)
            thigh_turn = toward + at_hip - figures.heading(hip, knee)
            shin_turn = toward - at_ankle - figures.heading(knee, ankle)
            angles[thigh].append(thigh_turn - sum(values.get((each, "rotate"), 0) for each in above))
            angles[shin].append(shin_turn - thigh_turn)
            angles[foot].append(values.get((foot, "rotate"), 0) - shin_turn)
        kept = [track for track in tracks if track.get("bone") not in angles]
        return kept + [_sampled(name, times, turns) for name, turns in angles.items()]

    def _trailing(self, name, tracks, times, motion):
        """Adds the swing of a cape, a braid or a tail to whatever the poses ask of it."""
        frames = [posing.sample(tracks, time) for time in times]
        spaces = [posing.matrices(self.bones, values)[name] for values in frames]
        step, wind, sway = times[1], motion.get("wind", 0), self.parts[name].sway
        # A negative sway marks a part that stands up from its joint.
        tip = [math.copysign(1, sway) * side for side in TRAILING_END]
        flutters = max(1, round(motion["length"] * (5 if wind else 0.9)))
        lag = 0.9 * len(list(self._ancestors(name)))
        angle = speed = 0
        # A loop is run in first, so that it ends as it starts.
        for _ in range(4 if motion.get("loop") else 1):
            swings = [angle]
            for time, before, space in zip(times[1:], spaces, spaces[1:]):
                old, new = posing.apply(before, tip), posing.apply(space, tip)
                air = ((old[0] - new[0]) / step - wind, (old[1] - new[1]) / step)
                arm = (new[0] - space[4], new[1] - space[5])
                push = (arm[1] * air[0] - arm[0] * air[1]) / math.hypot(*tip)
                wanted = WIDEST_SWING * math.tanh(push * DEGREES_PER_SPEED / WIDEST_SWING)
                wanted += FLUTTER * math.sin(math.tau * flutters * time / times[-1] - lag)
                speed += (STIFFNESS * (wanted - angle) - DAMPING * speed) * step
                angle += speed * step
                swings.append(angle)
        turns = [
            values.get((name, "rotate"), 0) + swing * abs(sway)
            for values, swing in zip(frames, swings)
        ]
        kept = [each for each in tracks if (each.get("bone"), each["channel"]) != (name, "rotate")]
        return kept + [_sampled(name, times, turns)]


def _spelled_out(motion):
    """The motion's poses, whole, from time 0 to its end."""
    poses = []
    for pose in motion["poses"]:
        earlier = poses[-1] if pose.get("keep") else {}
        poses.append({key: earlier[key] for key in earlier if key not in POSE_SETTINGS} | pose)
    if poses[0]["at"] > 0:
        poses.insert(0, {"at": 0})
    if poses[-1]["at"] < motion["length"]:
        poses.append((poses[0] if motion.get("loop") else {}) | {"at": motion["length"]})
    times = [pose["at"] for pose in poses]
    if times != sorted(set(times)) or times[-1] > motion["length"]:
        raise ValueError(f"the poses at {times} are out of order")
    return poses


def _eased(poses, values):
    """A pose says how it is reached; a key, how it is left."""
    eases = [pose.get("ease", "smooth") for pose in poses[1:]] + ["hold"]
    if unknown := set(eases) - set(posing.EASES):
        raise ValueError(f"unknown ease '{min(unknown)}'")
    return [[pose["at"], value, ease] for pose, value, ease in zip(poses, values, eases)]


def _corner(side, other_side, opposite):
    """A triangle's angle in degrees, from its sides."""
    return math.degrees(math.acos((side**2 + other_side**2 - opposite**2) / (2 * side * other_side)))


def _sampled(bone, times, angles):
    def needed(first, last):
        slope = (angles[last] - angles[first]) / (last - first)
        miss, worst = max(
            (abs(angles[first] + slope * (i - first) - angles[i]), i) for i in range(first, last)
        )
        return needed(first, worst) + needed(worst, last) if miss > TOLERANCE else [last]

    keys = [[round(times[i], 3), round(angles[i], 1)] for i in [0, *needed(0, len(times) - 1)]]
    return {"bone": bone, "channel": "rotate", "keys": keys}
