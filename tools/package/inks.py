"""The colours of the tiles."""

from canvas import rgb

BLACK = rgb("#14161f")
NAVY = rgb("#142a63")
GREEN = rgb("#0a6334")
RED = rgb("#b3141d")
SCARLET = rgb("#ee1420")  # kept for the red fives
GOLD = rgb("#e0a526")
IVORY = rgb("#fbf7ea")
BARE = (0, 0, 0, 0)  # left uncut: the face of the tile shows
