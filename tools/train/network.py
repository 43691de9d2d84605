"""The learnt stage: one small network that rates every answer from the rows of features.py.

The rows share their weights and meet only through their mean, so no suit or place is special.
"""

import torch
from torch import nn
from torch.nn import functional

from board import KINDS
from features import OPTIONS, TABLE_COLUMNS, TILE_COLUMNS

WIDTH, BLOCKS = 128, 3
IMPOSSIBLE = 1000  # Taken off the logit of what a row's tile does not allow.

# The logits: a discard of each kind, then these. choices.h has the same order.
PASS, CHI, PON, KAN, RIICHI, CHOICES = KINDS, KINDS + 1, KINDS + 4, KINDS + 5, KINDS + 6, KINDS + 7

# Training is five times as fast in half precision, on a processor that has it.
with open("/proc/cpuinfo", encoding="ascii") as _processor:
    FAST_TYPE = torch.bfloat16 if "avx512_bf16" in _processor.read() else torch.float32


def _apply(layer, rows):
    return functional.linear(rows, layer.weight.to(rows.dtype), layer.bias.to(rows.dtype))


def _mean(rows):
    """Its gradient is far cheaper than that of `mean`."""
    return rows.sum(1) / rows.shape[1]


class Block(nn.Module):
    def __init__(self):
        super().__init__()
        self.own, self.pooled, self.mix, self.out = (nn.Linear(WIDTH, WIDTH) for _ in range(4))

    def forward(self, rows):
        context = _apply(self.mix, _apply(self.pooled, _mean(rows)[:, None]).relu())
        return rows + _apply(self.out, (_apply(self.own, rows) + context).relu())


class Network(nn.Module):
    """export.py repeats `forward` in the exported graph."""

    def __init__(self):
        super().__init__()
        self.tile = nn.Linear(TILE_COLUMNS, WIDTH)
        self.table = nn.Linear(TABLE_COLUMNS, WIDTH)
        self.blocks = nn.ModuleList(Block() for _ in range(BLOCKS))
        self.head = nn.Linear(WIDTH, len(OPTIONS) + 1)
        self.critic = nn.Linear(WIDTH + TABLE_COLUMNS, WIDTH)
        self.value = nn.Linear(WIDTH, 2)

    def forward(self, tiles, table, kinds, precision=torch.float32):
        """The logits of all choices, the hand's expected reward, and its worth to the teacher."""
        table = table.to(precision)
        rows = (_apply(self.tile, tiles.to(precision)) + _apply(self.table, table)[:, None]).relu()
        for block in self.blocks:
            rows = block(rows)
        summary = torch.cat([_mean(rows), table], 1)

        ratings = _apply(self.head, rows).float()
        options = ratings[..., :-1] + IMPOSSIBLE * (tiles[..., :len(OPTIONS)] - 1)
        discards, calls = options[..., 0], options[..., 1:].amax(1)
        riichi = (discards.detach().softmax(1) * ratings[..., -1]).sum(1, keepdim=True)
        by_kind = torch.full((len(rows), KINDS), -float(IMPOSSIBLE)).scatter(1, kinds, discards)
        logits = torch.cat([by_kind, torch.zeros_like(riichi), calls, riichi], 1)

        value = self.value(_apply(self.critic, summary).relu().float())
        return logits, value[:, 0], value[:, 1]
