"""The application's font: Noto Sans CJK JP Black, cut to Latin, kana and JIS X 0208."""

import re
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc"
SOURCE_COPYRIGHT = Path("/usr/share/doc/fonts-noto-cjk-extra/copyright")
JAPANESE_FACE = 0

RANGES = [
    (0x0020, 0x017F),  # Latin
    (0x2010, 0x2027),  # dashes and quotation marks
    (0x3000, 0x30FF),  # Japanese punctuation and kana
    (0xFF01, 0xFF9F),  # full-width Latin and half-width kana
]


def make(folder):
    font = TTFont(SOURCE, fontNumber=JAPANESE_FACE, recalcTimestamp=False)
    notice = font["name"].getDebugName(0)
    cutter = subset.Subsetter(subset.Options(layout_features=[], hinting=False))
    cutter.populate(
        unicodes=[code for first, last in RANGES for code in range(first, last + 1)],
        text=jis_x_0208(),
    )
    cutter.subset(font)
    font.save(folder / "NotoSansCJKjp-BlackSubset.otf")
    (folder / "OFL.txt").write_text(f"{notice}\n\n{open_font_licence()}")


def jis_x_0208():
    cells = range(0xA1, 0xFF)
    return "".join(bytes([row, cell]).decode("euc_jp", "ignore") for row in cells for cell in cells)


def open_font_licence():
    """The licence's text, from the paragraph that holds it in Debian's copyright file."""
    paragraph = re.search(r"^License: SIL-1.1\n((?: .*\n)+)", SOURCE_COPYRIGHT.read_text(), re.M)
    return re.sub(r"^ (\.$)?", "", paragraph[1], flags=re.M)
