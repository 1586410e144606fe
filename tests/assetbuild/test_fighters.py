"""The puppet build: what it makes of a small figure, and what it refuses."""

import math
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from assetbuild import fighters
from assetbuild.puppets import animator, atlas, figure, posing

SQUARE = '<rect x="-4" y="-8" width="12" height="20"/>'
BODY = [
    ("cape", "hip", -5, -90, 'data-sway="1"'),
    ("hip", "body", 0, -90, ""),
    ("thigh", "hip", 0, -90, ""),
    ("shin", "thigh", 15, -50, ""),
    ("foot", "shin", 0, -10, ""),
    ("arm", "hip", 0, -140, ""),
    ("forearm", "arm", -10, -110, ""),
    ("hand", "forearm", 20, -100, ""),
]


def drawing(parts=BODY, art=SQUARE):
    groups = "".join(
        f'<g id="{name}" data-parent="{parent}" transform="translate({x} {y}) rotate(0)" {extra}>{art}</g>'
        for name, parent, x, y, extra in parts
    )
    return f'<svg xmlns="{figure.SVG}" viewBox="-100 -180 200 200">{groups}</svg>'


def animate(poses, parts=BODY, **settings):
    """Returns a function from a time to the bones' spaces."""
    motion = {"length": 1, "poses": poses} | settings
    skeleton = animator.Animator(figure.read(drawing(parts))).skeleton({"move": motion})
    tracks = skeleton["animations"][0]["tracks"]
    return lambda time: posing.matrices(skeleton["bones"], posing.sample(tracks, time))


class AnimatorTest(unittest.TestCase):
    def test_a_foot_stays_planted_and_flat_while_the_hip_crouches(self):
        spaces = animate([{"at": 0.5, "hip": [15, 12, -30]}])
        for time in (0.1, 0.33, 0.5, 0.8):
            foot = spaces(time)["foot"]
            self.assertLess(math.dist(foot[4:], (0, 10)), 1)
            self.assertAlmostEqual(foot[1], 0, delta=0.02)
        self.assertGreater(spaces(0.5)["shin"][4], 25, "the knee bends the way it is drawn")

    def test_an_arm_points_where_it_is_aimed_however_the_body_leans(self):
        spaces = animate([{"at": 0.5, "hip": 25, "near": [90, 45, 10]}])(0.5)
        shoulder, elbow, wrist = (spaces[name][4:] for name in ("arm", "forearm", "hand"))
        self.assertAlmostEqual(figure.heading(shoulder, elbow), 90, delta=0.2)
        self.assertAlmostEqual(figure.heading(elbow, wrist), 45, delta=0.2)
        self.assertAlmostEqual(figure.heading((0, 0), spaces["hand"][2:4]), 10, delta=0.2)

    def test_a_cape_streams_back_in_the_wind_and_loops_without_a_jump(self):
        spaces = animate([{"at": 0.5, "hip": [0, 0, -10]}], loop=True, wind=700)
        start, end = (posing.apply(spaces(time)["cape"], (0, -60)) for time in (0, 1))
        self.assertLess(start[0], -20)
        self.assertLess(math.dist(start, end), 0.5)

    def test_faulty_sources_are_refused(self):
        for poses, parts, reason in [
            ([{"at": 0.6}, {"at": 0.3}], BODY, "out of order"),
            ([{"at": 1.2}], BODY, "out of order"),
            ([{"at": 0.5, "ease": "bouncy", "hip": 5}], BODY, "bouncy"),
            ([{"at": 0.5}], [("tail", "rump", 0, 0, "")], "rump"),
        ]:
            with self.subTest(reason), self.assertRaisesRegex(ValueError, reason):
                animate(poses, parts)


class AtlasTest(unittest.TestCase):
    def test_cuts_are_trimmed_apart_and_pinned_at_their_joints(self):
        sheet, *cuts = (line.split() for line in atlas.listing(drawing(), 2, "a.png").splitlines())
        self.assertEqual(len(cuts), len(BODY))
        taken = set()
        for x, y, width, height, pin_x, pin_y in ([round(float(n)) for n in c[2:]] for c in cuts):
            margins = (pin_x - 8, pin_y - 16, width - pin_x - 16, height - pin_y - 24)
            self.assertTrue(all(0 < margin <= 8 for margin in margins), margins)
            self.assertTrue(x + width <= int(sheet[2]) and y + height <= int(sheet[3]))
            pixels = {(x + i, y + j) for i in range(width + 1) for j in range(height + 1)}
            self.assertFalse(pixels & taken)
            taken |= pixels

    def test_an_empty_or_cropped_part_is_refused(self):
        for art, reason in [("", "draws nothing"), ('<circle r="120"/>', "reaches the edge")]:
            with self.subTest(reason), self.assertRaisesRegex(ValueError, reason):
                atlas.listing(drawing(art=art), 1, "a.png")


class LookTest(unittest.TestCase):
    def test_an_attack_that_would_hit_twice_or_never_is_refused(self):
        rig = {"scale": 70, "attacks": {"hit": {}, "skill": {}}}
        strike = {"at": 0.5, "event": "strike"}
        for poses in ([], [strike, strike]):
            motions = {"hit": {"poses": [strike]}, "skill": {"poses": poses}}
            with self.assertRaisesRegex(ValueError, "'skill' must have exactly one"):
                fighters.look(rig, motions)
