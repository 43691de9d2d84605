"""The first stage of learning: the network copies the teacher's ratings of every answer."""

import numpy as np
import torch

from network import FAST_TYPE, IMPOSSIBLE, Network
from records import Batch, divergence, log_policy, shuffled_batches

BATCH = 256
LEARNING_RATE = 2e-3
HELD_OUT = 0.02


def _measure(network, batch):
    """The loss, and how often the network's best answer is the teacher's."""
    logits, value = network(*batch.inputs, FAST_TYPE)
    # Now and then the planes hide an offer; nothing can be learnt from that.
    visible = ((logits > -IMPOSSIBLE / 2) | ~batch.legal).all(1)
    log_p = log_policy(logits, batch.legal)
    return ((divergence(batch.log_policy, log_p) * visible).mean(),
            (value - batch.reward).square().mean(),
            (log_p.argmax(1) == batch.log_policy.argmax(1)).float().mean())


def imitate(records, epochs, seed, report):
    torch.manual_seed(seed)
    random = np.random.default_rng(seed)
    network = Network()
    count = int(len(records) * (1 - HELD_OUT))
    held_out = Batch.of(records, np.arange(count, len(records)))
    optimizer = torch.optim.AdamW(network.parameters(), betas=(0.9, 0.98), weight_decay=0.05)
    schedule = torch.optim.lr_scheduler.OneCycleLR(
        optimizer, LEARNING_RATE, total_steps=epochs * (count // BATCH), pct_start=0.03,
        anneal_strategy="linear", cycle_momentum=False)

    for epoch in range(epochs):
        for numbers in shuffled_batches(count, BATCH, random):
            policy_loss, value_loss, _ = _measure(network, Batch.of(records, numbers))
            optimizer.zero_grad()
            (policy_loss + 0.05 * value_loss).backward()
            torch.nn.utils.clip_grad_norm_(network.parameters(), 1)
            optimizer.step()
            schedule.step()
        with torch.no_grad():
            policy_loss, value_loss, agreement = _measure(network, held_out)
        report(f"epoch {epoch + 1}/{epochs}: divergence {policy_loss:.4f}, "
               f"value error {value_loss:.4f}, agreement {agreement:.1%}")
    return network
