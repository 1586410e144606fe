"""The command line: a full build, a contact sheet of a few pictures, or film strips."""

import argparse
import os
import sys
import time
from pathlib import Path

from . import build, fighters, preview
from .sources import SourceError

REPOSITORY = Path(__file__).resolve().parents[2]


def parse(arguments):
    parser = argparse.ArgumentParser(prog="assetbuild", description="Builds the game's assets.")
    parser.add_argument("--assets", type=Path, default=REPOSITORY / "assets", help="source folder")
    parser.add_argument("--out", type=Path, default=REPOSITORY / "build/release/assets")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="parallel workers")
    commands = parser.add_subparsers(dest="command")
    sheet = commands.add_parser("preview", help="render pictures into one labelled contact sheet")
    sheet.add_argument("png", type=Path)
    sheet.add_argument("pictures", nargs="+", metavar="ID_OR_FAMILY", help="114, 101-106 or map")
    film = commands.add_parser("film", help="render fighters' animations as film strips")
    film.add_argument("png", type=Path)
    film.add_argument("fighters", nargs="+", metavar="FIGHTER", help="wren or wren:hit")
    film.add_argument("--frames", type=int, default=8)
    for command, zoom in ((sheet, 1.0), (film, 0.5)):
        command.add_argument("--zoom", type=float, default=zoom)
        command.add_argument("--background", default="#6d7391")
    return parser.parse_args(arguments)


def main(arguments=None):
    options = parse(arguments)
    started = time.monotonic()
    try:
        if options.command == "preview":
            sheet = preview.contact_sheet(
                options.assets, options.pictures, options.zoom, options.background
            )
            options.png.write_bytes(sheet)
        elif options.command == "film":
            strips = fighters.film_strips(
                options.assets, options.fighters, options.frames, options.zoom, options.background
            )
            options.png.write_bytes(strips)
        else:
            report = build.build(options.assets, options.out, options.jobs)
            print(
                f"assets: {report.made} made, {report.written} of {report.files} files written"
                f" in {time.monotonic() - started:.1f} s"
            )
    except SourceError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0
