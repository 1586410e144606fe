"""Run with: python3 -m unittest discover -s tests/assetbuild"""

import json
import struct
import sys
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tools"))

from assetbuild import balance, build, conf, packing, pictures, sound, svg, texts
from assetbuild.runner import Job
from assetbuild.sound import mixer
from assetbuild.sources import SourceError, read_json


def drawing(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6">\n{body}</svg>'


def song(notes, instrument="bell"):
    tracks = [{"instrument": instrument, "notes": notes}]
    return {"step": 0.1, "bar": 2, "chords": {"A": "A4"}, "progression": ["A"], "tracks": tracks}


SOURCES = {
    "art/palette.json": {"ink": "#102030", "gold": ["#ffeeaa", "#ffcc00", "#aa6600"]},
    "art/tiles/pictures.json": [
        {"id": 3, "path": "tile.png", "svg": "tile.svg", "sheet": {"cols": 3, "rows": 2}},
        {"id": 389, "path": "ground.jpg", "svg": "ground.svg"},
        {"id": 55, "path": "dot.png", "svg": "ground.svg", "plain": True},
    ],
    "art/tiles/tile.svg": drawing('<rect width="{{ 1 + frame }}" height="6" fill="url(#gold)"/>'),
    "art/tiles/ground.svg": drawing('<rect width="8" height="6" fill="{{ ink }}"/>'),
    "conf/gifts.json": {"gold": 1},
    "text/ui.json": [{"id": 1, "en": "Gold", "vi": "Vàng"}],
    "sound/instruments.json": {"bell": [{"decay": 0.1}, {"wave": "noise", "level": 0.001}]},
    "sound/music/song.json": {"song.mp3": song(". 1")},
}


def take_string(data, key):
    (length,) = struct.unpack_from(">H", data)
    return bytes((byte + key) % 256 for byte in data[2 : 2 + length]).decode(), data[2 + length :]


def unpack(files):
    """Every index record as (name, restored picture), read the way the game does."""
    index, entries = files[packing.PICTURE_INDEX], []
    while index:
        length, key, header_type = struct.unpack_from(">HBB", index)
        name, rest = take_string(index[4:length], key)
        container, rest = take_string(rest, key)
        offset, size = struct.unpack(">II", rest)
        block = packing.HEADER_BLOCKS.get(header_type, b"")
        stored = files[container][offset : offset + size] if size else b""
        entries.append((name, block + stored[len(block) :]))
        index = index[length:]
    return entries


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.assets = self.root / "assets"
        for name, contents in SOURCES.items():
            self.write(name, contents)

    def write(self, name, contents):
        path = self.assets / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(contents if isinstance(contents, str) else json.dumps(contents))

    def build(self, out="out", workers=2):
        return build.build(self.assets, self.root / out, workers, [pictures, conf, texts, sound])

    def built(self, out="out"):
        files = filter(Path.is_file, (self.root / out).rglob("*"))
        return {path.relative_to(self.root / out).as_posix(): path.read_bytes() for path in files}

    def test_a_malformed_source_is_named_with_the_reason(self):
        tile, listing = "art/tiles/tile.svg", "art/tiles/pictures.json"
        cases = [
            (tile, drawing("{{ silver }}"), r":2: name 'silver'"),
            (tile, drawing("{% for x in [1] %}"), "has no 'endfor'"),
            (tile, drawing("<g>"), "mismatched tag"),
            (tile, drawing('<g fill="url(#lost)"/>'), "nothing has the id 'lost'"),
            (listing, [{"id": 1, "path": "a.png", "svg": "lost.svg"}], "cannot find lost.svg"),
            (listing, SOURCES[listing] * 2, "picture 3 is already"),
            ("conf/gifts.json", '{"gold": }', "line 1 column 10"),
            ("text/ui.json", [{"id": 1, "en": "%d s", "vi": "giây"}], "placeholders"),
            ("sound/music/song.json", {"song.mp3": song("A4 A4 A4")}, "not 2 steps long"),
            ("sound/music/song.json", {"song.mp3": song("A4:2", "kazoo")}, "kazoo"),
        ]
        for name, contents, reason in cases:
            with self.subTest(reason):
                self.write(name, contents)
                with self.assertRaisesRegex(SourceError, f"{name}.*{reason}"):
                    self.build()
            self.write(name, SOURCES[name])

    def test_only_what_changed_is_rebuilt_and_the_result_equals_a_clean_build(self):
        self.build()
        self.assertEqual(self.build()[:2], (0, 0))

        self.write("art/palette.json", SOURCES["art/palette.json"] | {"gold": "#ff0000"})
        (self.assets / "conf/gifts.json").unlink()
        self.assertEqual(self.build().made, 1)

        self.build("clean", workers=1)
        self.assertEqual(self.built(), self.built("clean"))

    def test_pictures_and_texts_come_back_out_of_their_packs(self):
        self.build()
        files = self.built()
        entries = unpack(files)
        self.assertEqual(len(entries), 390)
        self.assertEqual(struct.unpack(">II", entries[3][1][16:24]), (24, 12))
        self.assertEqual(entries[55][1], b"")
        self.assertTrue(files["dot.png"].startswith(b"\x89PNG"))
        ground = svg.Studio(self.assets).picture(self.assets / "art/tiles/ground.svg", {})
        self.assertEqual(entries[389], ("ground.jpg", svg.to_jpeg(ground)))
        self.assertNotIn(b"JFIF", files["datar/tiles00.dat"])

        table = files[texts.TABLES["vi"]]
        first, rest = take_string(table[5:], table[4])
        self.assertEqual((first, take_string(rest, table[4])[0]), ("", "Vàng"))

    def test_templates_share_macros_and_keep_their_parameters_apart(self):
        self.write("art/kit.svg", "x{% macro half(n, by=2) %} {{ n / by }} {% endmacro %}")
        self.write(
            "art/tiles/tile.svg",
            '{% import "kit.svg" %}{% for n in range(3) %}{# each branch once #}'
            "{% if n == 0 %}{{ gold.dark }}{% elif n == 1 %}{{ half(5) }}"
            "{% else %}{{ half(40, by=4) }}{% endif %}/{{ n }} {% endfor %}",
        )
        text = svg.Studio(self.assets).expand(self.assets / "art/tiles/tile.svg", {})
        self.assertEqual(text, "#aa6600/0 2.5/1 10/2")


class ContentTest(unittest.TestCase):
    def test_a_large_family_is_spread_over_containers(self):
        blobs = [bytes([i]) * (packing.CONTAINER_LIMIT // 2) for i in range(5)]
        jobs = [Job(f"{i}.png", "", None, (), picture_id=i, family="map") for i in range(5)]
        files = packing.pack(zip(jobs, blobs))
        self.assertEqual(max(map(len, files.values())), packing.CONTAINER_LIMIT)
        self.assertTrue([data for _, data in unpack(files)[:5]] == blobs)

    def test_music_rings_on_across_its_loop_point(self):
        left, _ = mixer.render(song(". 1"), SOURCES["sound/instruments.json"])
        self.assertEqual(len(left), 0.2 * mixer.RATE)
        self.assertGreater(max(left[:100]), max(left[-100:]) / 2)

    def test_each_level_stands_on_the_map_in_the_land_that_its_battle_is_fought_in(self):
        # The battle's ground changes every twelve levels, and the last stays from level 49 on. The map's
        # terraces, from the top: citadel, burning lands, snows, desert, marsh, woods, shore.
        ground_of_terrace = [4, 4, 3, 2, 1, 1, 0]
        with tempfile.TemporaryDirectory() as folder:
            probe = Path(folder) / "probe.svg"
            probe.write_text(
                '{% import "world/world.svg" %}'
                "{% for x, y in nodes %}{{ regions.index(region_at(x, y)) }} {% endfor %}"
            )
            terraces = svg.Studio(REPOSITORY / "assets").expand(probe, {"slice": 0}).split()
        self.assertEqual(len(terraces), 70)
        for level, terrace in enumerate(terraces):
            self.assertEqual(ground_of_terrace[int(terrace)], min(level // 12, 4), f"level {level + 1}")

    def test_the_balance_table_keeps_what_the_tutorial_and_the_stars_rely_on(self):
        table = read_json(REPOSITORY / "assets/balance.json")
        first_level_up = balance.hero_file(table, 0)["list_level"][1]
        self.assertLessEqual(first_level_up["gold_up"], 260)
        self.assertEqual(first_level_up["levelrequire"], 0)
        for index in range(70):
            level = balance.level_file(table, index)
            wanted = [target["sub_type"] for target in level["star_3"]["items"]]
            self.assertCountEqual(wanted, {drop["itemsubtype"] for drop in level["drop"]})
