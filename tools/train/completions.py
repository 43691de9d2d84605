"""A weighted count of the winning hands that the own hand can grow into.

A winning hand weighs the product, over the kinds, of the ways to draw the copies that it still
lacks, times a rate for each such copy. With a tiny rate only the nearest hands count, and the sum
gives the distance to a win and the breadth of the way there; with a larger one, detours count too.

There are millions of such hands, but the sum factors along the nine ranks of a suit. One pass up
the ranks and one down give it for every discard, draw and call at once.
"""

import itertools
import math
from typing import NamedTuple

import numpy as np

from board import HONOR, IN_SUIT, KINDS, RANK, SIMPLE, neighbor
from graph import concatenate

TINY_RATE = 1e-7
USUAL_WAYS_PER_TILE = 13
TINY_SCALE = 1e8  # For each suit; keeps the sums with the tiny rate within single precision.


class Outlook(NamedTuple):
    """One way to weigh winning hands. Each field but the first is a factor."""

    rate: float
    dora: float = 1.0  # For each dora used.
    yakuhai_set: float = 1.0
    yakuhai_pair: float = 1.0
    triplet: float = 1.0
    run: float = 1.0
    twin_runs: float = 1.0
    inside: float = 1.0  # For a set or pair without a terminal or honour.
    outer_wait: float = 1.0  # For each missing terminal or honour: others let these go.
    furiten: float = 1.0  # For each missing tile that lies in the own river.


OUTLOOKS = {
    "nearest": Outlook(TINY_RATE),
    "waits": Outlook(TINY_RATE, outer_wait=1.6, furiten=20),
    "value": Outlook(0.02, dora=1.6, yakuhai_set=2.5, twin_runs=1.6),
    "tanyao": Outlook(0.02, dora=1.6),
    "flush": Outlook(0.04, dora=1.2, yakuhai_set=2.5),
    "yakuhai": Outlook(0.02, dora=1.6, yakuhai_set=200),
    "pattern": Outlook(0.02, dora=1.3),
    "outside": Outlook(0.02, dora=1.3, inside=0),
    "triplets": Outlook(0.04, dora=1.3, run=0),
    "pinfu": Outlook(0.02, dora=1.3, yakuhai_pair=0, triplet=0),
}
WIDTH = len(OUTLOOKS)
# The lowest tiles of the three runs of each three-colour run and each straight.
PATTERNS = np.array([~HONOR & (RANK == low) for low in range(7)] +
                    [suit * (RANK % 3 == 0) for suit in IN_SUIT], float)
RUN_TILES = np.eye(KINDS) + neighbor(-1) + neighbor(-2)  # From lowest tiles to all three.
COPIES = range(5)

# What a tile that joins the hand is used for: anything, a triplet, or that place in a run.
USES = ["any", "lowest", "middle", "highest", "triplet"]


class State(NamedTuple):
    """Between two ranks: what has been begun, and the runs that lack two tiles or one."""

    sets: int
    pairs: int
    lack_two: int
    lack_one: int


class Step(NamedTuple):
    """What one rank adds to a winning hand."""

    before: State
    after: State
    copies: int
    triplet: int

    def uses(self):
        return [True, self.after.lack_two > 0, self.before.lack_two > 0, self.before.lack_one > 0,
                self.triplet > 0]


CLOSED = [State(sets, pairs, 0, 0) for sets in range(5) for pairs in range(2)]


def _steps_from(state, rank, honours):
    runs_here = 1 if honours or rank >= 7 else 3
    for runs, triplet, pair in itertools.product(range(runs_here), range(2), range(2)):
        after = State(state.sets + runs + triplet, state.pairs + pair, runs, state.lack_two)
        copies = state.lack_two + state.lack_one + runs + 3 * triplet + 2 * pair
        if after.sets <= 4 and after.pairs <= 1 and copies <= 4:
            yield Step(state, after, copies, triplet)


def _ranks(honours):
    """For each rank of a suit, or of the honours: its steps, and the matrices that lead into them
    and out of them. The honours make no runs, so they go from closed state to closed state."""
    states = [CLOSED[0]]
    for rank in range(7 if honours else 9):
        steps = [step for state in states for step in _steps_from(state, rank, honours)]
        following = sorted({step.after for step in steps})
        yield (steps, np.array([[step.before == state for step in steps] for state in states]),
               np.array([[step.after == state for state in following] for step in steps]))
        states = following
    assert states == CLOSED  # As _rest_of_hand takes them.


def _step_factor(outlook, step, group, rank):
    runs = step.after.lack_two
    if group == 3:
        return outlook.triplet ** step.triplet * (runs == 0)
    alike = step.triplet + step.after.pairs - step.before.pairs
    inside = runs * (rank not in (0, 6)) + alike * (rank not in (0, 8))
    return (outlook.triplet ** step.triplet * outlook.run ** runs * outlook.inside ** inside *
            outlook.twin_runs ** (runs == 2))


def _draw_weight(outlook, held, copies, unseen, red, tile_class):
    missing = max(copies - held, 0)
    rate = outlook.rate * [1, outlook.outer_wait, outlook.furiten][tile_class]
    ways = math.comb(unseen, missing) or 0.05  # A dead wait still makes a hand ready.
    return ways * rate ** missing * outlook.dora ** (red and held > 0 and copies > 0)


def _value_weight(outlook, copies, dora, yakuhai):
    honor = {2: outlook.yakuhai_pair, 3: outlook.yakuhai_set}.get(copies, 1) if yakuhai else 1
    return outlook.dora ** (dora * copies) * honor


def _look_up(function, arguments):
    """`function` of whole-number columns, each given with its limit, through a table."""
    (first, limit), *rest = arguments
    index = first.minimum(limit)
    for column, limit in rest:
        index = column.minimum(limit) + index * (limit + 1)
    rows = itertools.product(*(range(limit + 1) for _, limit in arguments))
    table = index.graph.constant([function(*row) for row in rows])
    return table[index.reshape(-1).to_index()]


def _weights(board, allowed):
    """By kind, outlook and copies used: for a hand with a copy less, as it is, and one more."""
    tile_class = (2 * board.own_river).maximum(~SIMPLE)
    value = _look_up(
        lambda dora, yakuhai: [[_value_weight(outlook, copies, dora, yakuhai) for copies in COPIES]
                               for outlook in OUTLOOKS.values()],
        [(board.dora, 2), (board.yakuhai, 1)])
    value = value * allowed.T.reshape(KINDS, WIDTH, 1).maximum([1, 0, 0, 0, 0])

    held = concatenate([(board.hand - 1).relu(), board.hand, board.hand + 1])
    draws = _look_up(
        lambda count, *rest: [[_draw_weight(outlook, count, copies, *rest) for copies in COPIES]
                              for outlook in OUTLOOKS.values()],
        [(held, 4), (board.unseen, 4), (board.red, 1), (tile_class, 2)])
    weights = draws.reshape(3, KINDS, WIDTH, 5) * value
    return [weights[number].reshape(KINDS, WIDTH, 5) for number in range(3)]


def _product(left, right):
    """Joins two groups' sums, each by the number of sets and pairs."""
    terms = [(i, j, CLOSED.index(total)) for i, a in enumerate(CLOSED) for j, b in enumerate(CLOSED)
             if (total := State(a.sets + b.sets, a.pairs + b.pairs, 0, 0)) in CLOSED]
    first, second, joined = (list(places) for places in zip(*terms))
    return (left.columns(first) * right.columns(second)) @ np.eye(len(CLOSED))[joined]


def _rest_of_hand(sums, sets_to_make):
    """By what a group supplies: the weight of all ways for the other three to supply the rest."""
    others = [sums[np.roll(np.arange(4 * WIDTH), turn * WIDTH)] for turn in (1, 2, 3)]
    joined = _product(_product(others[0], others[1]), others[2])
    wanted = [[CLOSED.index(State(sets - own.sets, 1 - own.pairs, 0, 0)) if own.sets <= sets
               else len(CLOSED) for own in CLOSED] for sets in range(5)]
    places = sums.graph.constant(wanted)[sets_to_make.reshape(1).to_index()].reshape(-1).to_index()
    return concatenate([joined.T, np.zeros((1, 4 * WIDTH))])[places].T


def _grouped(rows, choice):
    """`choice.T @ rows`, where each row of `choice` adds its row of `rows` into one group, and
    `rows` ends in a row of noughts. The rows are picked and added up by blocks, in their order: the
    very same numbers as the product, without its multiplications by nought nor its matrix, which
    an inference would have to read through."""
    assert np.all(choice.sum(1) == 1) and np.all((choice == 0) | (choice == 1))
    group_of, (count, groups) = choice.argmax(1), choice.shape
    assert rows.shape[0] == count + 1
    members = [list(np.flatnonzero(group_of == group)) for group in range(groups)]
    size = max(map(len, members))
    # Block `n` holds the `n`th row of each group, or the row of noughts after the last.
    padded = [group + [count] * (size - len(group)) for group in members]
    total = rows[[group[0] for group in padded]]
    for block in range(1, size):
        total = total + rows[[group[block] for group in padded]]
    return total


def _up(weights, honours, required_runs=None):
    """The pass up the ranks: the sums at its end, and what the pass down needs of each rank.

    The sums have a row for each state or step, and a column for each group and outlook: picking
    rows, unlike columns, needs no transposition. The steps end in one that leads nowhere, whose
    factors are nought: its rows of noughts stand for the missing members of a group.
    """
    groups = [3] if honours else [0, 1, 2]
    only_pattern = np.tile([name == "pattern" for name in OUTLOOKS], len(groups))
    scale = [TINY_SCALE if outlook.rate == TINY_RATE else 1 for outlook in OUTLOOKS.values()]
    sums, passed = np.tile(scale, (1, len(groups))), []
    for rank, (steps, into, out_of) in enumerate(_ranks(honours)):
        own = weights[[rank * 5 + step.copies for step in steps] + [rank * 5]]
        factors = np.array([[_step_factor(outlook, step, group, rank) for step in steps] + [0]
                            for group in groups for outlook in OUTLOOKS.values()]).T
        without_run = np.array([[step.after.lack_two == 0] for step in steps] + [[0]], float)
        # Where the pattern needs a run at this rank, a step that begins none is worth nought to it.
        # The pattern's factors are noughts and ones, so the product and the difference are exact.
        assert np.all(np.isin(factors[:, only_pattern], (0, 1)))
        if required_runs is not None:
            factors = factors - (factors * without_run) * required_runs[rank::9].reshape(1, -1)
        below = sums[list(into.argmax(0)) + [0]] * factors
        sums = _grouped(own * below, out_of)
        passed.append((steps, into, out_of, own * factors, below))
    return sums, passed


def _down(rest, passed, groups):
    """The pass down the ranks: by rank, then group, outlook, use and copies."""
    by_rank = []
    for steps, into, out_of, own, below in reversed(passed):
        above = rest[list(out_of.argmax(1)) + [0]]
        rest = _grouped(above * own, into.T)
        classes = [np.outer(step.uses(), np.eye(5)[step.copies]).ravel() for step in steps]
        classes.append(np.zeros_like(classes[0]))
        by_rank.insert(0, ((above * below).T @ np.array(classes)).reshape(groups, -1))
    return by_rank


def _marginals(weights, required_runs, sets_to_make):
    """By kind, outlook, use and copies: the sum over winning hands, less that kind's own weight.

    The three suits go up and down their ranks together, and the honours apart: they make no runs,
    so among the suits' steps their columns would mostly carry noughts. The sums are the same to
    the last bit, as adding a nought changes nothing.
    """
    suits = 3 * 9
    # By rank and copies, then group and outlook.
    suit_weights = weights[0:suits].reshape(3, 9, WIDTH, 5).transpose(1, 3, 0, 2)
    honour_weights = weights[suits:KINDS].transpose(0, 2, 1)
    required_runs = required_runs.T[0:suits] * [name == "pattern" for name in OUTLOOKS]
    suit_sums, suit_passed = _up(suit_weights.reshape(9 * 5, 3 * WIDTH), False, required_runs)
    honour_sums, honour_passed = _up(honour_weights.reshape(7 * 5, WIDTH), True)

    rest = _rest_of_hand(concatenate([suit_sums.T, honour_sums.T]), sets_to_make)
    by_rank = (_down(rest[0:3 * WIDTH].T, suit_passed, 3) +
               _down(rest[3 * WIDTH:].T, honour_passed, 1))
    # The suits' rows go by rank, then suit; the honours' follow them, by rank.
    rows = np.where(HONOR, np.arange(KINDS), RANK * 3 + np.arange(KINDS) // 9)
    by_kind = concatenate(by_rank)[rows]
    return by_kind.reshape(KINDS, WIDTH, len(USES), 5)


def _best_row(rows, scores):
    """Ties go to the first."""
    ranked = (scores - np.arange(len(rows)) / 100).reshape(-1)
    return scores.graph.constant(rows)[ranked.top_indices(1)]


def _by_outlook(rows, otherwise):
    return concatenate([rows.get(name, np.full((1, KINDS), otherwise)) for name in OUTLOOKS])


class Completions:
    """Natural logarithms of the sums, with one column for each outlook."""

    def __init__(self, board):
        melded, in_triplet = board.own_melds.minimum(1), board.own_melds.at_least(3)
        # Only one flush and one pattern are followed: those that have come furthest.
        self.flush_tiles = _best_row(IN_SUIT + HONOR, (board.hand + 20 * melded) @ IN_SUIT.T)
        called_runs = (melded @ RUN_TILES.T).at_least(3)
        pattern = _best_row(PATTERNS, board.hand.minimum(1) @ (PATTERNS @ RUN_TILES).T +
                            called_runs @ (3.5 * PATTERNS.T))

        allowed = _by_outlook({"tanyao": SIMPLE[None], "flush": self.flush_tiles}, 1)
        spoilers = _by_outlook({"outside": (melded * (~HONOR & (abs(RANK - 4) < 2)) +
                                            in_triplet * SIMPLE),
                                "triplets": melded - in_triplet}, 0)
        possible = 1 - ((1 - allowed) * melded + spoilers).sum().minimum(1).T

        fewer, same, more = _weights(board, allowed)
        marginals = _marginals(same, pattern * (1 - called_runs), board.sets_to_make)
        floor = 1e-36
        any_use = marginals.reshape(KINDS, WIDTH, -1).columns(slice(0, 5))
        total = (any_use[0] * same[0]).sum().reshape(1, WIDTH) * possible + floor
        without = (any_use * fewer).sum().reshape(KINDS, WIDTH) * possible
        gained = (marginals * more.reshape(KINDS, WIDTH, 1, 5)).sum().reshape(KINDS, WIDTH, -1)

        scale = [4 * math.log(TINY_SCALE) * (o.rate == TINY_RATE) for o in OUTLOOKS.values()]
        self.total = total.log() - scale
        # By kind, and relative to the total: what a discard keeps, and the share that it gives up.
        kept = without / total
        self.kept = (kept + 1e-12).log()
        self.lost = (1.002 - kept).maximum(0.002).log()
        # By kind, then outlook and use: what one more copy leads to.
        ratio = gained * possible.reshape(WIDTH, 1) / total.reshape(WIDTH, 1)
        self.gained = (ratio.reshape(KINDS, -1) + 1e-3).log()


def distance_and_breadth(log_sum):
    """From a sum with the tiny rate: the tiles needed to win, and how good the way there is."""
    per_tile = math.log(TINY_RATE * USUAL_WAYS_PER_TILE)
    needed = (log_sum / per_tile + 0.5).floor()
    return needed, log_sum - needed * per_tile
