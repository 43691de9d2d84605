"""The second stage: proximal policy optimisation on the results of the network's own games."""

import copy

import numpy as np
import torch

from board import KINDS
from network import FAST_TYPE
from records import Batch, divergence, log_policy, shuffled_batches

BATCH = 2048
TRACE_DECAY = 0.8
VALUE_WEIGHT = 0.25
USUAL_STAKES = 0.45
HANDS_PER_GAME = 10.7
# In units of the reward: the pull back towards the teacher, and towards trying other answers.
ANCHOR, ENTROPY = 0.003, 0.003
AVERAGING = 0.1  # The share of the latest round in the averaged network.


def advantages(records):
    """How much better than the critic's guess the hand went on after each choice."""
    value, ends = records["value"], records["ends_hand"] != 0
    surprise = np.where(ends, records["reward"], np.roll(value, -1)) - value
    carried = np.where(ends, 0, TRACE_DECAY)
    total = surprise.copy()
    while np.abs(surprise).max() > 1e-3:
        surprise = carried * np.roll(surprise, -1)
        total += surprise
    return torch.from_numpy(total.astype(np.float32))


def _worth_studying(records, random):
    """A foregone choice teaches only the critic, so most of those are skipped."""
    second, best = np.sort(records["logits"])[:, -2:].T
    return np.flatnonzero((best - second < 4) | (random.random(len(records)) < 0.3))


def _policy_gain(batch, log_p, advantage, clip):
    # What dealing in would have cost is known for every discard, tried or not. That part of the
    # gradient is summed exactly, and only the rest is left to the sampled choice.
    known = torch.zeros_like(log_p)
    known[:, :KINDS] = (batch.deal_in - batch.value[:, None]) * (batch.deal_in != 0)
    choice = batch.choice[:, None]
    rest = advantage - known.gather(1, choice)[:, 0]
    ratio = (log_p - batch.log_policy).gather(1, choice)[:, 0].clamp(max=2).exp()
    sampled = torch.minimum(ratio * rest, ratio.clamp(1 - clip, 1 + clip) * rest)
    return (sampled + (log_p.exp() * known).sum(1)) * batch.stakes / USUAL_STAKES


class Trainer:
    """`averaged` follows `network` at a distance, which evens out the noise of single rounds."""

    def __init__(self, imitator):
        self.imitator = imitator
        self.network, self.averaged = copy.deepcopy(imitator), copy.deepcopy(imitator)
        self.optimizer = torch.optim.Adam(self.network.parameters(), betas=(0.9, 0.99))

    def state_dict(self):
        return {name: getattr(self, name).state_dict()
                for name in ("network", "averaged", "optimizer")}

    def load_state_dict(self, state):
        for name, part in state.items():
            getattr(self, name).load_state_dict(part)

    def learn(self, records, learning_rate, clip, seed):
        """One pass over the records. Returns a line of statistics."""
        self.optimizer.param_groups[0]["lr"] = learning_rate
        advantage = advantages(records)
        random = np.random.default_rng(seed)
        studied = _worth_studying(records, random)
        batches = studied[shuffled_batches(len(studied), BATCH, random)]
        means = np.mean([self._step(Batch.of(records, numbers), advantage[numbers], clip)
                         for numbers in batches], axis=0)
        with torch.no_grad():
            for mean, latest in zip(self.averaged.parameters(), self.network.parameters()):
                mean.lerp_(latest, AVERAGING)
        means[-1] *= USUAL_STAKES * HANDS_PER_GAME * len(studied) / records["ends_hand"].sum()
        return ("value error {:.4f}, entropy {:.3f}, from imitator {:.3f}, step {:.4f}, "
                "places gained {:+.3f}".format(*means))

    def _step(self, batch, advantage, clip):
        logits, value, _ = self.network(*batch.inputs, FAST_TYPE)
        log_p = log_policy(logits, batch.legal)
        with torch.no_grad():
            taught = log_policy(self.imitator(*batch.inputs, FAST_TYPE)[0], batch.legal)
        value_loss = (value - batch.value - advantage).square().mean()
        entropy = -(log_p.exp() * log_p).sum(1).mean()
        drift = divergence(log_p, taught).mean()
        loss = (VALUE_WEIGHT * value_loss + ANCHOR * drift - ENTROPY * entropy -
                _policy_gain(batch, log_p, advantage, clip).mean())

        self.optimizer.zero_grad()
        loss.backward()
        torch.nn.utils.clip_grad_norm_(self.network.parameters(), 1)
        self.optimizer.step()
        step = divergence(batch.log_policy, log_p).mean()
        lead = self._lead(batch, taught, advantage)
        return [figure.item() for figure in (value_loss, entropy, drift, step, lead)]

    @torch.no_grad()
    def _lead(self, batch, taught, advantage):
        """Of the averaged network over the imitator, both playing close to their best.

        Only the choices that they differ on count, so it is far less noisy than the mean place.
        """
        gains = [_policy_gain(batch, log_policy(4 * logits, batch.legal), advantage, clip=10).mean()
                 for logits in (self.averaged(*batch.inputs, FAST_TYPE)[0], taught)]
        return gains[0] - gains[1]
