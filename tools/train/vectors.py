"""Real inputs with the trained network's outputs, against which a test checks the exported files.

A vector is one line: the model's file, its outputs, "|", and the input in runs of zeros and ones.
"""

import numpy as np
import torch

from export import MODELS
from records import Batch

FOR_EACH_MODEL = 3


def _run_lengths(cells):
    return np.diff(np.flatnonzero(np.diff(cells, prepend=0, append=2)), prepend=0)


def write_vectors(network, records, inputs_file, file):
    inputs = np.fromfile(inputs_file, np.int8).reshape(len(records), -1)
    batch = Batch.of(records, np.arange(len(records)))
    with torch.no_grad():
        logits = network(*batch.inputs)[0]
    lines = []
    for name, choices in MODELS.items():
        outputs = logits[:, choices].softmax(1)
        # A certain answer would hide an error, so take the most doubtful that were really asked.
        asked = batch.legal[:, choices].sum(1) > 1
        for number in ((1 - outputs.amax(1)) * asked).topk(FOR_EACH_MODEL).indices:
            words = [name, *(f"{output:.3g}" for output in outputs[number].numpy().round(4)), "|",
                     *map(str, _run_lengths(inputs[number]))]
            lines.append(" ".join(words) + "\n")
    file.write_text("".join(lines))
