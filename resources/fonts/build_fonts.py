#!/usr/bin/env python3
"""Builds the trainer's two fonts from DejaVu Sans:

  RidediviZI      (Divuza__.ttf)  draws the IPA symbol of phonetic-map.tsv for each listed key, so
                                  a transcription typed on the phonetic keyboard reads as IPA;
  Kelto Basic Cr  (Keltbc__.ttf)  DejaVu Sans under the trainer's name for its Cyrillic font;

and writes DejaVu's licence beside them. The DejaVu (Bitstream Vera) licence allows changed fonts
only under a new name without "Bitstream" or "Vera", and asks that its notices travel with them;
so every naming record is replaced and the copyright and licence records are kept.
"""

import argparse
import sys

from fontTools.ttLib import TTFont

from phonetic_map import PhoneticMapError, read_phonetic_map

NAME_COPYRIGHT = 0
NAME_FAMILY = 1
NAME_SUBFAMILY = 2
NAME_UNIQUE_ID = 3
NAME_FULL_NAME = 4
NAME_VERSION = 5
NAME_POSTSCRIPT = 6
NAME_LICENCE = 13
NAME_LICENCE_URL = 14
# Typographic and variation names would let font lists show DejaVu's family beside ours.
NAMES_DROPPED = (16, 17, 18, 21, 22, 25)

PLATFORMS = ((3, 1, 0x409), (1, 0, 0))  # Windows Unicode English, Macintosh Roman English


def open_source(path):
    # A fixed timestamp keeps the built files the same from one build to the next.
    return TTFont(path, recalcTimestamp=False)


def rename(font, family, postscript_name, derivation):
    names = font["name"]
    version = names.getDebugName(NAME_VERSION)
    copyright_text = names.getDebugName(NAME_COPYRIGHT).rstrip("\n")
    for name_id in (NAME_FAMILY, NAME_SUBFAMILY, NAME_UNIQUE_ID, NAME_FULL_NAME, NAME_POSTSCRIPT,
                    *NAMES_DROPPED):
        names.removeNames(nameID=name_id)
    records = {
        NAME_COPYRIGHT: f"{copyright_text}\n{derivation}",
        NAME_FAMILY: family,
        NAME_SUBFAMILY: "Regular",
        NAME_UNIQUE_ID: f"{family} {version}",
        NAME_FULL_NAME: family,
        NAME_POSTSCRIPT: postscript_name,
    }
    for name_id, text in records.items():
        for platform, encoding, language in PLATFORMS:
            names.setName(text, name_id, platform, encoding, language)


def map_keys_to_symbols(font, rows):
    glyph_of = font.getBestCmap()
    missing = [row.symbol for row in rows if ord(row.symbol) not in glyph_of]
    if missing:
        raise PhoneticMapError("DejaVu Sans has no glyph for " + " ".join(missing))
    for table in font["cmap"].tables:
        # Every subtable a program may pick, the Macintosh Roman one included: its codes agree
        # with ASCII for the keys.
        for row in rows:
            table.cmap[ord(row.key)] = glyph_of[ord(row.symbol)]


def licence_text(source_path):
    names = open_source(source_path)["name"]
    return (
        "Divuza__.ttf (font family RidediviZI) and Keltbc__.ttf (font family Kelto Basic Cr) are\n"
        "DejaVu Sans, renamed as its licence asks of changed fonts; RidediviZI draws IPA symbols\n"
        "for some ASCII characters. The copyright and licence of DejaVu Sans follow.\n\n"
        f"{names.getDebugName(NAME_COPYRIGHT).rstrip()}\n\n"
        f"{names.getDebugName(NAME_LICENCE).rstrip()}\n\n"
        f"{names.getDebugName(NAME_LICENCE_URL)}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="DejaVuSans.ttf")
    parser.add_argument("--map", required=True, help="phonetic-map.tsv")
    parser.add_argument("--phonetic", required=True, help="RidediviZI file to write")
    parser.add_argument("--cyrillic", required=True, help="Kelto Basic Cr file to write")
    parser.add_argument("--licence", required=True, help="licence text file to write")
    arguments = parser.parse_args()

    try:
        rows = read_phonetic_map(arguments.map)
        phonetic = open_source(arguments.source)
        map_keys_to_symbols(phonetic, rows)
    except (OSError, PhoneticMapError) as error:
        sys.exit(f"build_fonts: {error}")
    rename(phonetic, "RidediviZI", "RidediviZI",
           "RidediviZI: DejaVu Sans with IPA symbols drawn for the keys of a phonetic keyboard.")
    phonetic.save(arguments.phonetic)

    cyrillic = open_source(arguments.source)
    rename(cyrillic, "Kelto Basic Cr", "KeltoBasicCr", "Kelto Basic Cr: DejaVu Sans renamed.")
    cyrillic.save(arguments.cyrillic)

    with open(arguments.licence, "w", encoding="utf-8") as out:
        out.write(licence_text(arguments.source))


if __name__ == "__main__":
    main()
