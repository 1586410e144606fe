"""The packed formats: picture containers with their index, and the text tables."""

import struct
from itertools import groupby

PICTURE_COUNT = 390
PICTURE_INDEX = "datar/dat1534689.dat"

# The game reads a whole container for each picture it takes from it.
CONTAINER_LIMIT = 512 * 1024

# By header type: the leading bytes that are blanked here and that MySprite puts back.
HEADER_BLOCKS = {
    1: b"\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR",
    2: b"\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb",
}

TEXT_MAGIC = b"CVTX"
TEXT_KEY = 0x5B


def _scrambled(text, key):
    """A length-prefixed string; the reader adds `key` to each byte."""
    stored = bytes((byte - key) % 256 for byte in text.encode())
    return struct.pack(">H", len(stored)) + stored


def text_table(texts):
    return TEXT_MAGIC + bytes([TEXT_KEY]) + b"".join(_scrambled(text, TEXT_KEY) for text in texts)


def _record(picture_id, header_type=0, name="", container="", offset=0, size=0):
    key = 1 + picture_id * 37 % 255
    body = bytes([key, header_type]) + _scrambled(name, key) + _scrambled(container, key)
    body += struct.pack(">II", offset, size)
    return struct.pack(">H", len(body) + 2) + body


def _blank_header(data):
    for header_type, block in HEADER_BLOCKS.items():
        if data.startswith(block):
            return header_type, bytes(len(block)) + data[len(block) :]
    return 0, data


def pack(pictures):
    """Turns (job, encoded picture) pairs into the containers and the index, by output path."""
    files = {}
    records = [_record(picture_id) for picture_id in range(PICTURE_COUNT)]
    ordered = sorted(pictures, key=lambda pair: (pair[0].family, pair[0].picture_id))
    for family, members in groupby(ordered, key=lambda pair: pair[0].family):
        number, contents = 0, b""
        for job, data in members:
            if contents and len(contents) + len(data) > CONTAINER_LIMIT:
                number, contents = number + 1, b""
            container = f"datar/{family}{number:02}.dat"
            header_type, stored = _blank_header(data)
            records[job.picture_id] = _record(
                job.picture_id, header_type, job.output, container, len(contents), len(stored)
            )
            contents += stored
            files[container] = contents
    files[PICTURE_INDEX] = b"".join(records)
    return files
