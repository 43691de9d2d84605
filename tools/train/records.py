"""The choices that `selfplay` records, as `Record` in learner.h lays them out."""

from typing import NamedTuple

import numpy as np
import torch

from board import KINDS
from features import ROWS, TABLE_COLUMNS, TILE_COLUMNS
from network import CHOICES, IMPOSSIBLE

FEATURE_UNIT = 1 / 900
RECORD = np.dtype([
    ("logits", "<f4", CHOICES), ("deal_in", "<f4", KINDS), ("value", "<f4"), ("reward", "<f4"),
    ("stakes", "<f4"), ("choice", "<i2"), ("ends_hand", "<i2"), ("kinds", "<i2", ROWS),
    ("tiles", "<i2", (ROWS, TILE_COLUMNS)), ("table", "<i2", TABLE_COLUMNS)], align=True)


def load(files):
    sizes = [file.stat().st_size // RECORD.itemsize for file in files]
    records = np.empty(sum(sizes), RECORD)
    for file, part in zip(files, np.split(records, np.cumsum(sizes))):
        with open(file, "rb") as stream:
            stream.readinto(part.view(np.uint8))
    return records


def shuffled_batches(count, size, random):
    """Record numbers, each at most once."""
    return random.permutation(count)[:count - count % size].reshape(-1, size)


class Batch(NamedTuple):
    """Records as tensors."""

    inputs: tuple  # The network's arguments.
    legal: torch.Tensor
    log_policy: torch.Tensor  # The judge's.
    best_logit: torch.Tensor
    choice: torch.Tensor
    deal_in: torch.Tensor
    value: torch.Tensor
    reward: torch.Tensor
    stakes: torch.Tensor

    @classmethod
    def of(cls, records, numbers):
        # Whole records are copied much faster as plain bytes.
        chosen = records.view(np.uint8).reshape(len(records), -1)[numbers].view(RECORD)[:, 0]

        def field(name):
            return torch.from_numpy(chosen[name].astype(np.float32))

        kinds, tiles, table = (field(name).mul_(FEATURE_UNIT) for name in RECORD.names[-3:])
        logits = field("logits")
        legal = logits.isfinite()
        return cls((tiles, table, kinds.round().long()), legal, log_policy(logits, legal),
                   logits.amax(1), field("choice").long(),
                   *map(field, ("deal_in", "value", "reward", "stakes")))


def log_policy(logits, legal):
    return logits.masked_fill(~legal, -10 * IMPOSSIBLE).log_softmax(1)


def divergence(log_p, log_q):
    """Kullback-Leibler, for each record."""
    return (log_p.exp() * (log_p - log_q)).sum(1)
