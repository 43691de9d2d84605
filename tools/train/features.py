"""The fixed first stage of every model: from the planes to a short row for each tile at stake."""

import itertools
import math

import numpy as np

from board import GROUP, HONOR, IN_SUIT, KINDS, RANK, SIMPLE, Board, neighbor
from completions import OUTLOOKS, TINY_RATE, USES, WIDTH, Completions, distance_and_breadth
from danger import Danger
from graph import concatenate

ROWS = 14  # One for each kind held or on offer; the rest are zero.
# The first columns of a row say what can be done with its tile.
OPTIONS = ["discard", "chi_lowest", "chi_middle", "chi_highest", "pon", "kan"]
TILE_COLUMNS, TABLE_COLUMNS = 125, 64


def _offers(board):
    """What may be on offer, and how likely that is.

    The planes do not name the tile, so every discard of this go-round is a candidate. An older one
    has been passed already; if any candidate is worth a call, it is most likely the new one.
    """
    waiting = 1 - board.own_turn
    fresh = board.discards[0:4].minimum(1)
    later = board.by_seat_wind(lambda winds: winds[None] > winds[:, None], (4, 4))
    overtaken = (later * fresh.sum().T).sum().minimum(1)
    latest = (fresh * (1 - overtaken))[1:4].sum_rows() * waiting
    offered, from_left = fresh[1:4].sum_rows().minimum(1) * waiting, fresh[3] * waiting

    held = board.hand.minimum(1)
    chis = [from_left * (held @ neighbor(first)) * (held @ neighbor(second))
            for first, second in [(1, 2), (-1, 1), (-2, -1)]]
    own_kan = board.hand.at_least(4).maximum(held * board.own_melds.at_least(3))
    kan = offered * board.hand.at_least(3) + own_kan * board.own_turn
    return concatenate([held, *chis, offered * board.hand.at_least(2), kan]), [latest, from_left]


def _pattern_progress(board):
    """How far the best three-colour run, and the best straight, that use each kind have come."""
    sanshoku = np.array([~HONOR & (RANK >= low) & (RANK < low + 3) for low in range(7)], float)
    present = board.owned.minimum(1)
    return [(((present @ patterns.T).T - 4).relu() * (patterns / 4)).max_rows()
            for patterns in (sanshoku, IN_SUIT)]


def _tile_rows(board, completions):
    near = [row @ neighbor(step) for row in (board.hand * 0.5, board.unseen * 0.25)
            for step in (-2, -1, 1, 2)]
    suit_length = board.owned @ (GROUP[:, None] == GROUP) / 7
    return [board.hand.at_least([[2], [3], [4]]), board.unseen.at_least([[1], [2], [3]]),
            board.dora, board.red, board.yakuhai, board.own_river, board.own_melds.at_least(3),
            np.array([~HONOR & (RANK == rank) for rank in range(9)] + [HONOR], float), *near,
            board.dora @ (neighbor(-1) + neighbor(1)), board.dora @ (neighbor(-2) + neighbor(2)),
            board.own_river @ (neighbor(-3) + neighbor(3)), suit_length, completions.flush_tiles,
            *_pattern_progress(board)]


def _danger_rows(board, danger):
    declared = (board.rivers[1:4].minimum(1) * board.riichi).sum_rows()
    return [danger.riichi_risk / 500, (danger.risk / 30 + 1).log() * 0.5, danger.quiet_risk / 150,
            danger.waits.sum_rows() * 6, (1 - danger.live).sum_rows() * 0.5,
            declared @ (neighbor(-1) + neighbor(1)), declared @ (neighbor(-2) + neighbor(2)),
            board.discards[0:8].sum_rows().minimum(1)]


class _Distance:
    """Tiles needed for a win, now and after each discard, with seven pairs taken into account."""

    def __init__(self, board, completions):
        nearest = completions.total.columns(0)
        self.regular, self.breadth = distance_and_breadth(nearest)
        regular_after, self.breadth_after = distance_and_breadth(
            completions.kept.columns(0) + nearest)
        self.setback = regular_after - self.regular

        self.pairs = board.hand.at_least(2).sum()
        self.seven_pairs = 7 - self.pairs + 6 * (1 - board.sets_to_make.at_least(4))
        self.best = self.regular.minimum(self.seven_pairs)
        breaks_pair = (board.hand.at_least(2) - board.hand.at_least(3)).T
        self.best_setback = regular_after.minimum(self.seven_pairs + breaks_pair) - self.best


def _completion_columns(completions, distance):
    kept = completions.kept
    waits = (kept + completions.total) @ (np.eye(WIDTH)[:, [1]] - np.eye(WIDTH)[:, [0]])
    gained = completions.gained.columns([
        column for column, (outlook, _) in enumerate(itertools.product(OUTLOOKS, USES))
        if outlook not in ("waits", "pinfu")])
    # A yaku counts by how near it is, beside the hand as a whole.
    yaku_kept = (kept + completions.total).columns(slice(3, None)) - completions.total.columns(2)
    advances = gained.columns(slice(0, len(USES))) + math.log(TINY_RATE)
    return [distance.setback.clip(0, 1), distance.best_setback.clip(0, 1),
            (distance.breadth_after - distance.breadth).clip(-4, 5) * 0.5,
            distance.breadth_after.clip(-5, 5) * 0.5, waits.clip(0, 0.8) * 2, waits.clip(0, 4) / 3,
            kept.maximum(-4) * 0.5, completions.lost / 3, (yaku_kept + 5).clip(0, 12) / 4,
            (advances + 8).relu() / 4, gained.columns(slice(len(USES), None)).clip(-3, 6) / 3]


def _table_columns(board, danger):
    newly_declared = board.riichi - board.riichi_history.columns(1)
    threats = concatenate([board.riichi, board.riichi * danger.dealer, newly_declared,
                           danger.quietly_ready, board.melds[1:4].sum() / 9], axis=1).sum_rows()
    mean_risk = (danger.risk * board.unseen).sum() / board.unseen.sum()
    all_last = board.hand_number.columns(3) * board.round_wind.columns(1)
    return [board.own_turn, board.turn / 9, ((board.turn - [3, 7, 11, 14, 16]) / 2).clip(0, 1),
            board.seat_wind, board.round_wind, board.hand_number, board.place,
            board.place * (all_last + board.round_wind.columns(2)), threats,
            threats.columns(0).minimum(1), mean_risk / 300, board.dora.sum() - 1]


def _hand_columns(board, danger, completions, distance):
    value = completions.total.columns(list(OUTLOOKS).index("value"))
    melded = board.own_melds.at_least(3)
    safe = (1 - danger.riichi_risk / 100).relu() * board.riichi.sum_rows().minimum(1)
    tallies = concatenate([
        (board.owned * board.dora + board.red) * 0.5, melded * board.yakuhai,
        board.hand.at_least(3) * board.yakuhai, board.hand.at_least(2) * board.yakuhai,
        board.owned.at_least(3) * 0.5, board.own_melds.at_least(4),
        (board.own_melds - 3 * melded).relu() / 3, board.owned * ~SIMPLE / 5,
        board.owned * (1 - completions.flush_tiles) / 5, board.hand * safe / 3]).sum().T
    return [board.sets_to_make.at_least([1, 2, 3, 4]), distance.best.at_least([2, 3, 4, 5, 6]),
            (distance.regular - distance.best).minimum(2), distance.pairs / 3,
            distance.breadth / 2, value.maximum(-15) / 4,
            (completions.total.columns(slice(3, None)) - value).clip(-9, 9) / 3, tallies]


class Features:
    """`tiles` has ROWS rows, of the kinds in `kinds`; `table` is one row for all of them."""

    def __init__(self, planes):
        board = Board(planes)
        completions, self.danger = Completions(board), Danger(board)
        distance = _Distance(board, completions)
        options, offer_rows = _offers(board)

        rows = concatenate([options, *offer_rows, *_tile_rows(board, completions),
                            *_danger_rows(board, self.danger)])
        by_kind = concatenate([rows.T, *_completion_columns(completions, distance)], axis=1)
        at_stake = options.sum_rows()
        # A call counts for more than a tile that is merely held, should the rows run out.
        order = (2 * at_stake - options[0] - np.arange(KINDS) / 100).reshape(KINDS)
        chosen = order.top_indices(ROWS)
        self.kinds = planes.graph.constant(np.eye(KINDS))[chosen]
        self.tiles = (by_kind * at_stake.minimum(1).T)[chosen]
        self.table = concatenate(_table_columns(board, self.danger) +
                                 _hand_columns(board, self.danger, completions, distance), axis=1)
        assert (self.tiles.shape[1], self.table.shape[1]) == (TILE_COLUMNS, TABLE_COLUMNS)
