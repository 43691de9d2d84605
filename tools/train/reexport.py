"""Writes the game models again from the learnt weights that a written one holds.

For a change to the graph that leaves what it computes as it was, without the training run's
checkpoints. `tools/train/reexport` installs what it needs and runs it (see docs/training.md).
"""

import argparse
import pathlib
import struct

import numpy as np
import torch

from export import Exporter
from network import Network

FULLY_CONNECTED = 9


class _Model:
    """The fully connected layers of a TensorFlow Lite file, in the order they run."""

    def __init__(self, data):
        self.data = data
        root = self._table(self._reference(0))
        codes = [self._field(self._reference(code), 3, "<i") for code in self._vector(root(1))]
        buffers = [self._table(self._reference(buffer)) for buffer in self._vector(root(4))]
        subgraph = self._table(self._reference(self._vector(root(2))[0]))
        tensors = [self._table(self._reference(tensor)) for tensor in self._vector(subgraph(0))]
        self.layers = []
        for operator in self._vector(subgraph(3)):
            operator = self._table(self._reference(operator))
            if codes[self._scalar(operator(0), "<I")] == FULLY_CONNECTED:
                inputs = self._integers(operator(1))
                self.layers.append([self._array(tensors[i], buffers) for i in inputs[1:3]])

    def _scalar(self, offset, kind):
        return 0 if offset is None else struct.unpack_from(kind, self.data, offset)[0]

    def _reference(self, offset):
        return offset + self._scalar(offset, "<I")

    def _table(self, offset):
        vtable = offset - self._scalar(offset, "<i")
        size = self._scalar(vtable, "<H")

        def field(slot):
            place = 4 + 2 * slot
            at = self._scalar(vtable + place, "<H") if place < size else 0
            return offset + at if at else None
        return field

    def _field(self, offset, slot, kind):
        return self._scalar(self._table(offset)(slot), kind)

    def _vector(self, offset):
        start = self._reference(offset)
        return [start + 4 + 4 * k for k in range(self._scalar(start, "<I"))]

    def _integers(self, offset):
        return [self._scalar(place, "<i") for place in self._vector(offset)]

    def _array(self, tensor, buffers):
        content = buffers[self._scalar(tensor(2), "<I")](0)
        start = self._reference(content)
        count = self._scalar(start, "<I")
        return np.frombuffer(self.data, "<f4", count // 4, start + 4).reshape(
            self._integers(tensor(0)))


def read_network(file):
    """The learnt layers are the only ones as wide as the network, and `Network` has their order."""
    network = Network()
    learnt = [layer for name, layer in network.named_modules()
              if isinstance(layer, torch.nn.Linear) and name not in ("critic", "value")]
    found = [layer for layer in _Model(file.read_bytes()).layers
             if any(network.tile.out_features in shape for shape in map(np.shape, layer))]
    assert len(found) == len(learnt), "not a game model of this network"
    # The blocks' layers run in the order pooled, mix, own, out.
    order = [network.tile, network.table]
    for block in network.blocks:
        order += [block.pooled, block.mix, block.own, block.out]
    order.append(network.head)
    with torch.no_grad():
        for layer, (weight, bias) in zip(order, found):
            assert layer.weight.shape == weight.shape and layer.bias.shape == bias.shape
            layer.weight.copy_(torch.from_numpy(weight.copy()))
            layer.bias.copy_(torch.from_numpy(bias.copy()))
    return network


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path, help="the five models, written over")
    folder = parser.parse_args().folder
    Exporter().write_game_models(read_network(folder / "c"), folder)


if __name__ == "__main__":
    main()
