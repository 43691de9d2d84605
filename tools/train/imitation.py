"""The first stage of learning: the network copies the teacher's ratings of every answer."""

import numpy as np
import torch

from network import FAST_TYPE, IMPOSSIBLE, Network
from optimizer import OrthogonalMomentum
from records import Batch, divergence, log_policy, shuffled_batches

BATCH = 1024
HIDDEN_RATE, OTHER_RATE = 0.015, 3e-3
WARM_UP_STEPS = 100
HELD_OUT = 15_000


def _loss(network, batch):
    logits, value, worth = network(*batch.inputs, FAST_TYPE)
    # Now and then the planes hide an offer; nothing can be learnt from that.
    visible = ((logits > -IMPOSSIBLE / 2) | ~batch.legal).all(1)
    # Seen at a higher temperature too, the ratings tell a bad answer from a disastrous one.
    policy_loss = sum(heat * divergence(log_policy(batch.log_policy / heat, batch.legal),
                                        log_policy(logits / heat, batch.legal)) for heat in (1, 4))
    return (policy_loss * visible + 0.05 * (value - batch.reward).square() +
            0.5 * (worth - batch.best_logit / 30).square()).mean()


@torch.no_grad()
def _progress(network, batch):
    """Regret is in units of the teacher's temperature, some tens of points."""
    answers = log_policy(network(*batch.inputs)[0], batch.legal).argmax(1, keepdim=True)
    regret = batch.log_policy.amax(1) - batch.log_policy.gather(1, answers)[:, 0]
    return (f"loss {_loss(network, batch):.4f}, agreement {(regret == 0).float().mean():.1%}, "
            f"regret {regret.mean():.3f}")


def _optimizers(network):
    """Orthogonal steps for the hidden layers: they learn about twice as fast as with Adam."""
    hidden = {w: w.dim() == 2 and min(w.shape) > 32 for w in network.parameters()}
    return [OrthogonalMomentum([w for w in hidden if hidden[w]], HIDDEN_RATE, weight_decay=0.01),
            torch.optim.Adam([w for w in hidden if not hidden[w]], OTHER_RATE, betas=(0.9, 0.98))]


def imitate(records, epochs, seed, report):
    torch.manual_seed(seed)
    random = np.random.default_rng(seed)
    network = Network()
    count = len(records) - HELD_OUT
    held_out = Batch.of(records, np.arange(count, len(records)))
    optimizers = _optimizers(network)
    steps = epochs * (count // BATCH)
    schedules = [torch.optim.lr_scheduler.LambdaLR(
        optimizer, lambda step: min(step / WARM_UP_STEPS, 1 - step / steps))
        for optimizer in optimizers]

    for epoch in range(epochs):
        for numbers in shuffled_batches(count, BATCH, random):
            network.zero_grad(set_to_none=True)
            _loss(network, Batch.of(records, numbers)).backward()
            for stepper in optimizers + schedules:
                stepper.step()
        report(f"epoch {epoch + 1}/{epochs}: {_progress(network, held_out)}")
    return network
