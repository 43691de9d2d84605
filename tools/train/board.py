"""What the input planes say, as tile counts and flags. A row of 34 has one value for each kind."""

import numpy as np

from graph import concatenate

INPUT_SHAPE = (1, 139, 34, 4)
KINDS = 34
HISTORY = 10

GROUP = np.arange(KINDS) // 9  # The three suits, then the honours.
RANK = np.arange(KINDS) % 9
HONOR = GROUP == 3
SIMPLE = ~HONOR & (RANK > 0) & (RANK < 8)
DRAGON = np.arange(KINDS) >= 31
IN_SUIT = np.array([GROUP == suit for suit in range(3)], float)


def neighbor(step):
    """`row @ neighbor(step)` has at each kind the value of the tile `step` higher in its suit."""
    return np.eye(KINDS, k=-step) * (GROUP[:, None] == GROUP) * ~HONOR


def _indicated():
    cycles = [range(0, 9), range(9, 18), range(18, 27), range(27, 31), range(31, 34)]
    return np.eye(KINDS)[np.concatenate([np.roll(cycle, -1) for cycle in cycles])]


class Board:
    """Rows that stand for seats go round the table from the own seat."""

    def __init__(self, planes):
        # A plane has four cells for each kind; a sum of four is far cheaper than a product of 136.
        counts = planes.sum().reshape(139, KINDS)
        flags = counts.columns(0) * 0.25  # Of the planes that are marked as a whole.

        self.rivers = counts[0:4]
        self.melds = counts[40:44]
        self.hand = counts[110]
        self.red = counts[124] * 0.25
        indicators = counts[120]
        self.dora = indicators @ _indicated()
        self.unseen = (4 - concatenate([self.rivers, self.melds, self.hand, indicators])
                       .sum_rows()).relu()

        # Four rows for each go-round, newest first: the tiles that the seat discarded in it.
        self.discards = (counts[0:36] - counts[4:40]).relu()
        self.riichi_history = flags[80:110].reshape(HISTORY, 3).T
        self.riichi = self.riichi_history.columns(0)

        self.place = flags[125:129].T
        self.hand_number = flags[129:133].T
        round_wind, seat_wind = counts[137] * 0.25, counts[138] * 0.25
        self.round_wind = round_wind.columns(slice(27, 30))
        self.seat_wind = seat_wind.columns(slice(27, 31))
        self.yakuhai = round_wind + seat_wind + DRAGON  # The han of a triplet.

        self.own_melds = self.melds[0]
        self.own_river = self.rivers[0].minimum(1)
        self.owned = self.hand + self.own_melds
        size = self.hand.sum()
        self.sets_to_make = (size / 3 + 0.1).floor()
        self.own_turn = size - 3 * self.sets_to_make - 1
        self.turn = self.rivers.sum_rows().sum() * 0.25

    def by_seat_wind(self, rule, shape):
        """The array `rule(winds)`, where `winds` holds each seat's wind as 0 (dealer) to 3."""
        table = [np.ravel(rule((own + np.arange(4)) % 4)) for own in range(4)]
        return (self.seat_wind @ np.array(table, float)).reshape(*shape)
