"""Music and effects: every score under assets/sound/ is synthesised into one MP3."""

from ..runner import Job
from ..sources import blaming, read_json
from . import mixer


def jobs(assets):
    instruments = read_json(assets / "sound/instruments.json")
    for source in sorted(assets.glob("sound/*/*.json"), key=lambda path: -path.stat().st_size):
        for output, score in read_json(source).items():
            with blaming(f"{source}: {output}"):
                # Passing only what the score plays keeps an edit from rebuilding every sound.
                names = sorted({track["instrument"] for track in score["tracks"]})
                used = {name: instruments[name] for name in names}
            yield Job(f"sound/{output}", f"{source}: {output}", mixer.mp3, (score, used))
