"""Reads phonetic-map.tsv, the one table of the phonetic keyboard's keys and the IPA symbols the
font RidediviZI draws for them. The font build and the help page both read it through here, so a
malformed table stops the build instead of giving a font and a page that disagree."""

from dataclasses import dataclass
from pathlib import Path

FIELD_NAMES = ("key", "symbol", "example", "transcription", "english", "russian")


@dataclass(frozen=True)
class PhoneticKey:
    key: str
    symbol: str
    example: str
    transcription: str
    english: str
    russian: str


class PhoneticMapError(ValueError):
    pass


def read_phonetic_map(path):
    """The table's rows in file order. Raises PhoneticMapError naming the line at fault."""
    rows = []
    keys = set()
    text = Path(path).read_text(encoding="utf-8")
    for number, line in enumerate(text.splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{path}:{number}"
        fields = line.split("\t")
        if len(fields) != len(FIELD_NAMES):
            raise PhoneticMapError(
                f"{where}: {len(FIELD_NAMES)} tab-separated fields expected, found {len(fields)}")
        row = PhoneticKey(*fields)
        # The trainer stores a transcription as the plain characters of the keys, one byte each.
        if len(row.key) != 1 or not ("!" <= row.key <= "~"):
            raise PhoneticMapError(f"{where}: the key must be one printable ASCII character")
        if len(row.symbol) != 1 or row.symbol.isascii():
            raise PhoneticMapError(f"{where}: the symbol must be one non-ASCII character")
        if row.key in keys:
            raise PhoneticMapError(f"{where}: the key {row.key!r} is listed twice")
        if not all(fields):
            raise PhoneticMapError(f"{where}: every field needs a text")
        keys.add(row.key)
        rows.append(row)
    if not rows:
        raise PhoneticMapError(f"{path}: the table is empty")
    return rows


def to_ipa(transcription, rows):
    """The transcription as the font draws it: mapped keys become their symbols."""
    symbols = {row.key: row.symbol for row in rows}
    return "".join(symbols.get(character, character) for character in transcription)
