#!/usr/bin/env python3
"""Writes the help page with its table of phonetic symbols, made from phonetic-map.tsv, in place of
the marker line of the template; so the page always shows the symbols the font draws."""

import argparse
import html
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "fonts"))
from phonetic_map import PhoneticMapError, read_phonetic_map, to_ipa  # noqa: E402

MARKER = "<!-- phonetic table -->"


def phonetic(text):
    return f'<span class="phonetic">{html.escape(text)}</span>'


def symbol_cell(content):
    return f'<td align="center" valign="middle"><span class="symbol">{content}</span></td>'


def symbol_table(rows):
    lines = [
        '<table border="1" cellspacing="0" cellpadding="4">',
        "<tr><th>Key</th><th>RidediviZI</th><th>IPA</th><th>Example: typed, read</th>"
        "<th>Sound / Звук</th></tr>",
    ]
    for row in rows:
        example = (f"<b>{html.escape(row.example)}</b> "
                   f"<code>{html.escape(row.transcription)}</code> "
                   f"[{html.escape(to_ipa(row.transcription, rows))}]")
        sound = f'{html.escape(row.english)}<br><span class="ru">{html.escape(row.russian)}</span>'
        lines.append(
            f"<tr>{symbol_cell(f'<code>{html.escape(row.key)}</code>')}"
            f"{symbol_cell(phonetic(row.key))}"
            f"{symbol_cell(html.escape(row.symbol))}"
            f'<td valign="middle">{example}</td><td>{sound}</td></tr>')
    lines.append("</table>")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--template", required=True)
    parser.add_argument("--map", required=True)
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()
    try:
        rows = read_phonetic_map(arguments.map)
        template = Path(arguments.template).read_text(encoding="utf-8")
    except (OSError, PhoneticMapError) as error:
        sys.exit(f"build_help_page: {error}")
    if template.count(MARKER) != 1:
        sys.exit(f"build_help_page: {arguments.template} must hold the line {MARKER} once")
    Path(arguments.output).write_text(template.replace(MARKER, symbol_table(rows)),
                                      encoding="utf-8")


if __name__ == "__main__":
    main()
