"""Packs assets/text/ui.json into one text table for each language."""

from . import packing
from .runner import Job
from .sources import blaming, read_json

TEXT_COUNT = 127
TABLES = {"en": "datar/dats126723.dat", "vi": "datar/datsvn126723.dat"}


def _column(rows, language):
    texts = [""] * TEXT_COUNT
    for row in rows:
        if row["id"] not in range(TEXT_COUNT) or texts[row["id"]]:
            raise ValueError(f"text id {row['id']!r} is repeated or out of range")
        if not row.get(language):
            raise ValueError(f"text {row['id']} has no '{language}' wording")
        if row[language].count("%") != row["en"].count("%"):
            raise ValueError(f"text {row['id']} has different placeholders in its languages")
        texts[row["id"]] = row[language]
    return texts


def jobs(assets):
    source = assets / "text/ui.json"
    rows = read_json(source)
    for language, output in TABLES.items():
        with blaming(source):
            yield Job.of_bytes(output, source, packing.text_table(_column(rows, language)))
