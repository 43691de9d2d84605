"""The learnt stage: one small network that rates every answer from the rows of features.py.

The rows share their weights and meet only through their mean, so no suit or place is special.
"""

import torch
from torch import nn
from torch.nn import functional

from board import KINDS
from features import OPTIONS, TABLE_COLUMNS, TILE_COLUMNS

WIDTH, BLOCKS = 128, 3
IMPOSSIBLE = 100  # Taken off the logit of what a row's tile does not allow.

# The logits: a discard of each kind, then these. choices.h has the same order.
PASS, CHI, PON, KAN, RIICHI, CHOICES = KINDS, KINDS + 1, KINDS + 4, KINDS + 5, KINDS + 6, KINDS + 7

# Training is five times as fast in half precision, on a processor that has it.
with open("/proc/cpuinfo", encoding="ascii") as _processor:
    FAST_TYPE = torch.bfloat16 if "avx512_bf16" in _processor.read() else torch.float32


def _apply(layer, rows):
    return functional.linear(rows, layer.weight.to(rows.dtype), layer.bias.to(rows.dtype))


class Block(nn.Module):
    def __init__(self):
        super().__init__()
        self.own, self.pooled, self.mix, self.out = (nn.Linear(WIDTH, WIDTH) for _ in range(4))

    def forward(self, rows):
        context = _apply(self.mix, _apply(self.pooled, rows.mean(1, keepdim=True)).relu())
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
        self.value = nn.Linear(WIDTH, 1)

    def forward(self, tiles, table, kinds, precision=torch.float32):
        """The logits of all choices, and the reward that the rest of the hand should bring."""
        rows = _apply(self.tile, tiles.to(precision)) + self.table(table).to(precision)[:, None]
        rows = rows.relu()
        for block in self.blocks:
            rows = block(rows)
        rows = rows.float()

        ratings = self.head(rows)
        options = ratings[..., :-1] + IMPOSSIBLE * (tiles[..., :len(OPTIONS)] - 1)
        discards, calls = options[..., 0], options[..., 1:].amax(1)
        riichi = (discards.detach().softmax(1) * ratings[..., -1]).sum(1, keepdim=True)
        by_kind = torch.full((len(rows), KINDS), -float(IMPOSSIBLE)).scatter(1, kinds, discards)
        logits = torch.cat([by_kind, torch.zeros_like(riichi), calls, riichi], 1)

        value = self.value(self.critic(torch.cat([rows.mean(1), table], 1)).relu())
        return logits, value[:, 0]
