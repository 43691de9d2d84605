"""Momentum descent that moves a weight matrix equally fast in all its directions."""

import torch

from network import FAST_TYPE


def _orthogonalized(matrix):
    """Brings every singular value close to 1, by a Newton-Schulz iteration."""
    x = (matrix / (matrix.norm() + 1e-12)).to(FAST_TYPE)
    for _ in range(5):
        gram = x @ x.T
        x = torch.addmm(x, torch.addmm(gram, gram, gram, beta=-4.775, alpha=2.0315), x, beta=3.4445)
    return x.float()


class OrthogonalMomentum(torch.optim.Optimizer):
    MOMENTUM = 0.95

    def __init__(self, matrices, lr, weight_decay):
        super().__init__(matrices, {"lr": lr, "weight_decay": weight_decay})

    @torch.no_grad()
    def step(self, closure=None):
        for group in self.param_groups:
            for matrix in group["params"]:
                velocity = self.state[matrix].setdefault("velocity", torch.zeros_like(matrix))
                velocity.mul_(self.MOMENTUM).add_(matrix.grad)
                matrix.mul_(1 - group["lr"] * group["weight_decay"])
                matrix.sub_(group["lr"] * _orthogonalized(matrix.grad + self.MOMENTUM * velocity))
