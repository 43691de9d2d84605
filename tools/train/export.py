"""Writes a network, behind the fixed features, as TensorFlow Lite models."""

import numpy as np

from board import INPUT_SHAPE, KINDS
from features import OPTIONS, ROWS, Features
from graph import Graph, concatenate
from network import CHI, IMPOSSIBLE, KAN, PASS, PON, RIICHI

# The game's five files, and the choices that each gives the probabilities of.
MODELS = {
    "a": [PASS, KAN],
    "b": [PASS, RIICHI],
    "c": list(range(KINDS)),
    "d": [PASS, PON],
    "e": [PASS, CHI, CHI + 1, CHI + 2],
}


def _apply(layer, rows, relu=False):
    return rows.dense(layer.weight.detach().numpy(), layer.bias.detach().numpy(), relu)


def _forward(network, features):
    rows = (_apply(network.tile, features.tiles) + _apply(network.table, features.table)).relu()
    for block in network.blocks:
        context = _apply(block.mix, _apply(block.pooled, rows.mean_rows(), relu=True))
        rows = rows + _apply(block.out, (_apply(block.own, rows) + context).relu())

    ratings = _apply(network.head, rows)
    allowed = features.tiles.columns(slice(0, len(OPTIONS)))
    options = ratings.columns(slice(0, -1)) + IMPOSSIBLE * (allowed - 1)
    discards, calls = options.columns(0).T, options.columns(slice(1, None)).max_rows()
    riichi = (discards.softmax() * ratings.columns(-1).T).sum()
    by_kind = (features.kinds.T * (discards + IMPOSSIBLE)).sum().T - IMPOSSIBLE
    logits = concatenate([by_kind, np.zeros((1, 1)), calls, riichi], axis=1)

    summary = concatenate([rows.mean_rows(), features.table], axis=1)
    return logits, _apply(network.value, _apply(network.critic, summary, relu=True)).columns(0)


class Exporter:
    def __init__(self):
        self.graph = Graph(INPUT_SHAPE)
        self.features = Features(self.graph.input)

    def write_game_models(self, network, folder):
        logits, _ = _forward(network, self.features)
        for name, choices in MODELS.items():
            (folder / name).write_bytes(self.graph.serialize(logits.columns(choices).softmax()))

    def write_training_model(self, network, file):
        """Every output and the features in one row, as `Reading` in training_model.h has them."""
        features = self.features
        kinds = (features.kinds @ np.arange(KINDS)[:, None]).reshape(1, ROWS)
        parts = [*_forward(network, features), features.danger.chance, features.danger.risk, kinds,
                 features.tiles.reshape(1, -1), features.table]
        file.write_bytes(self.graph.serialize(concatenate(parts, axis=1)))
