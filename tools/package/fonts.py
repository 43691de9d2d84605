"""The application's fonts: Noto Sans CJK JP Black, cut to the characters that the texts and
players' names need, and Noto Sans Black for those of them that the first one lacks.

The game falls back from the first font to the second glyph by glyph, and draws the second one's
empty box for a character that neither has."""

import re
import unicodedata
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

JAPANESE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc"
JAPANESE_FACE = 0
LATIN = "/usr/share/fonts/truetype/noto/NotoSans-Black.ttf"
# Both fonts are under the Open Font License, whose text this file holds.
LICENCE_SOURCE = Path("/usr/share/doc/fonts-noto-cjk-extra/copyright")

RANGES = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x017F),  # Latin-1 and Latin Extended-A
    (0x2000, 0x206F),  # punctuation
    (0x20A0, 0x20BF),  # currency signs
    (0x2100, 0x214F),  # letterlike symbols
    (0x3000, 0x30FF),  # Japanese punctuation and kana
    (0xFF01, 0xFF9F),  # full-width Latin and half-width kana
    (0xFFFD, 0xFFFD),  # what malformed text is shown as
]
# The Japanese font has the white parentheses only in their full-width forms, which are the same
# signs.
ALIASES = {0x2985: 0xFF5F, 0x2986: 0xFF60}
# Where Windows puts the characters that a user made.
PRIVATE_USE = (0xE000, 0xF8FF)
# No Black weight of the family has it, so it shows as the box.
UNDRAWN = {0x2252}


def make(folder):
    wanted = {code for first, last in RANGES for code in range(first, last + 1)}
    wanted |= jis_x_0213() | windows_japanese()
    japanese = cut(TTFont(JAPANESE, fontNumber=JAPANESE_FACE, recalcTimestamp=False), wanted)
    add_aliases(japanese)
    lacking = wanted - set(japanese.getBestCmap())
    latin = cut(TTFont(LATIN, recalcTimestamp=False), lacking, keep_box=True)
    undrawn = [code for code in lacking - set(latin.getBestCmap()) - UNDRAWN if assigned(code)]
    if undrawn:
        raise SystemExit("no font draws " + " ".join(f"U+{code:04X}" for code in sorted(undrawn)))

    japanese.save(folder / "NotoSansCJKjp-BlackSubset.otf")
    latin.save(folder / "NotoSans-BlackSubset.ttf")
    notices = "\n".join(font["name"].getDebugName(0) for font in (japanese, latin))
    (folder / "OFL.txt").write_text(f"{notices}\n\n{open_font_licence()}")


def cut(font, codes, keep_box=False):
    # The variants of ideographs that a selector asks for would come along, and the game draws
    # none of them.
    font["cmap"].tables = [table for table in font["cmap"].tables if table.format != 14]
    options = subset.Options(layout_features=[], hinting=False, notdef_outline=keep_box)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=codes)
    cutter.subset(font)
    return font


def add_aliases(font):
    for table in font["cmap"].tables:
        if table.isUnicode() and table.format != 14:
            table.cmap.update({code: table.cmap[same] for code, same in ALIASES.items()})


def jis_x_0213():
    """Every character of both planes. A few cells stand for a letter and its combining mark."""
    cells = range(0x21, 0x7F)
    codes = set()
    for row in cells:
        for cell in cells:
            # The EUC decoder would read JIS X 0212 behind the prefix of the second plane.
            codes.update(decoded(bytes([row | 0x80, cell | 0x80]), "euc_jis_2004"))
            codes.update(decoded(b"\x1b$(P" + bytes([row, cell]), "iso2022_jp_2004"))
    return codes


def windows_japanese():
    """What Japanese input on Windows gives beyond that: the NEC and IBM kanji (髙 among them)."""
    codes = set()
    for lead in [*range(0x81, 0xA0), *range(0xE0, 0xFD)]:
        for trail in range(0x40, 0xFD):
            codes.update(decoded(bytes([lead, trail]), "cp932"))
    return {code for code in codes if not PRIVATE_USE[0] <= code <= PRIVATE_USE[1]}


def decoded(cell, encoding):
    try:
        return map(ord, cell.decode(encoding))
    except UnicodeDecodeError:
        return []  # a cell that the standard leaves empty


def assigned(code):
    return unicodedata.category(chr(code)) != "Cn"


def open_font_licence():
    """The licence's text, from the paragraph that holds it in Debian's copyright file."""
    paragraph = re.search(r"^License: SIL-1.1\n((?: .*\n)+)", LICENCE_SOURCE.read_text(), re.M)
    return re.sub(r"^ (\.$)?", "", paragraph[1], flags=re.M)
