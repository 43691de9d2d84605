"""A first guess at what each discard risks, from the waits that the unseen tiles could form."""

import numpy as np

from board import HISTORY, HONOR, KINDS, RANK, neighbor

KINDS_PER_WAIT = 1.7
RIICHI_LOSS, OPEN_LOSS, LOSS_PER_DORA = 6300, 2300, 2200


def _passed_in_riichi(board):
    """By opponent: the tiles discarded since its riichi.

    The planes keep no order within a go-round; that of the seats stands in for it.
    """
    later = board.by_seat_wind(lambda winds: winds[None] > winds[1:, None], (3, 1, 4))
    by_end = board.riichi_history.columns(slice(0, HISTORY - 1)).reshape(3, -1, 1)
    by_start = board.riichi_history.columns(slice(1, HISTORY)).reshape(3, -1, 1)
    counted = (by_end * later).maximum(by_start).reshape(3, 1, -1)
    return (counted * board.discards.T).sum().reshape(3, KINDS)


def _wait_chances(unseen, live):
    """By opponent: the chance that a ready hand waits on each kind."""
    def run_wait(side):
        edge = 0.25 * (RANK == (6 if side > 0 else 2))
        shapes = (unseen @ neighbor(side)) * (unseen @ neighbor(2 * side))
        return shapes * (live @ neighbor(3 * side) + edge)

    closed = 0.22 * (unseen @ neighbor(-1)) * (unseen @ neighbor(1))
    pairs = unseen * (0.2 * unseen - 0.05) * np.where(HONOR, 2.5, 1)
    ways = live * (run_wait(1) + run_wait(-1) + closed + pairs)
    return KINDS_PER_WAIT * ways / (ways.sum() + 20)


class Danger:
    def __init__(self, board):
        self.live = 1 - (board.rivers[1:4] + _passed_in_riichi(board)).minimum(1)
        self.waits = _wait_chances(board.unseen, self.live)

        melds = board.melds[1:4]
        calls = melds.sum() / 3
        ready = (calls + 0.2 * board.turn - 4.3).sigmoid() * (0.75 * calls.minimum(1) + 0.25)
        self.quietly_ready = ready * (1 - board.riichi)
        self.dealer = board.by_seat_wind(lambda winds: winds[1:] == 0, (3, 1))

        stakes = (1 + 0.45 * self.dealer) * (1 + 0.4 * board.dora.minimum(1)) * self.waits
        open_loss = OPEN_LOSS + LOSS_PER_DORA * (melds * board.dora).sum().minimum(3)
        # Expected losses in points, by kind.
        self.riichi_risk = (stakes * (RIICHI_LOSS * board.riichi)).sum_rows()
        self.quiet_risk = (stakes * (open_loss * self.quietly_ready)).sum_rows()
        self.risk = self.riichi_risk + self.quiet_risk
        self.chance = (self.waits * (board.riichi + self.quietly_ready)).sum_rows()
