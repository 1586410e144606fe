"""The command line: a full build, or a contact sheet of a few pictures."""

import argparse
import os
import sys
import time
from pathlib import Path

from . import build, preview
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
    sheet.add_argument("--zoom", type=float, default=1.0)
    sheet.add_argument("--background", default="#6d7391")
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
