"""From nothing to the five models. Whatever is already in the work folder is not made again."""

import argparse
import json
import os
import subprocess
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
import torch

import records
from export import Exporter
from imitation import imitate
from network import Network
from reinforcement import Trainer
from vectors import write_vectors

LESSON_PARTS, LESSON_GAMES = 16, 500
IMITATION_EPOCHS = 6
ROUNDS, ROUND_PARTS, ROUND_GAMES = 120, 8, 125
# The learning rate at these rounds, and a straight line between them.
LEARNING_RATES = {0: 5e-5, 2: 2e-4, 35: 2e-4, 60: 1e-4, 110: 5e-5, 120: 3.8e-5}
# How far a probability may move from that of the player. A tight limit also holds the network to
# a player that is a round old, so it is eased once the steps have become small.
CLIPS = {51: 0.2, 52: 1.0}

AGAINST_SISKIN = "learner,siskin,siskin,siskin"
# Part of each round, so that it learns to face players who hide a ready hand and do not fold.
AGAINST_ITSELF = "learner,learner,learner,siskin"


def report(text):
    print(time.strftime("%H:%M:%S"), text, flush=True)


def save(state, file):
    """Whole or not at all, so that a run can be interrupted anywhere."""
    torch.save(state, file.with_suffix(".part"))
    file.with_suffix(".part").rename(file)


class Recipe:
    def __init__(self, options):
        self.options = options
        self.work = options.work
        self.exporter = Exporter()
        self.pool = ThreadPoolExecutor(options.jobs)

    def seed(self, number):
        """Arena seeds below a million are never trained on, and so are free for measuring."""
        return 1_000_000 * self.options.seed + number

    def play(self, judge, model, file, seats, games, seed, inputs="-"):
        """Records games in `file` and returns the arena's figures for the first seat."""
        part, figures = file.with_suffix(".part"), file.with_suffix(".json")
        if not file.exists():
            arguments = [self.options.selfplay, judge, model, 1, part, inputs, "--seats", seats,
                         "--games", games, "--seed", self.seed(seed)]
            run = subprocess.run(map(str, arguments), capture_output=True, text=True, check=False)
            if run.returncode != 0:
                raise RuntimeError(f"selfplay failed: {run.stderr}")
            figures.write_text(run.stdout)
            part.rename(file)
        return json.loads(figures.read_text())["seats"][0]

    def write_model(self, network, name):
        self.exporter.write_training_model(network, self.work / name)
        return self.work / name

    def imitator(self):
        checkpoint = self.work / "imitator.pt"
        if not checkpoint.exists():
            report(f"the teacher plays {LESSON_PARTS * LESSON_GAMES} games")
            model = self.write_model(Network(), "untrained.tflite")  # Only for its features.
            files = [self.work / f"lesson-{part}.records" for part in range(LESSON_PARTS)]
            report(summary(self.pool.map(
                lambda part: self.play("teacher", model, files[part], AGAINST_SISKIN, LESSON_GAMES,
                                       part), range(LESSON_PARTS))))
            network = imitate(records.load(files), IMITATION_EPOCHS, self.seed(0), report)
            save(network.state_dict(), checkpoint)
        network = Network()
        network.load_state_dict(torch.load(checkpoint))
        return network

    def round_files(self, number):
        return [self.work / f"round-{number}-{part}.records" for part in range(ROUND_PARTS)]

    def start_round(self, number):
        tables = [(AGAINST_ITSELF, ROUND_GAMES // 2)]
        tables += [(AGAINST_SISKIN, ROUND_GAMES)] * (ROUND_PARTS - 1)
        return [self.pool.submit(self.play, "network", self.work / f"round-{number}.tflite", file,
                                 *table, seed=1000 + number * ROUND_PARTS + part)
                for part, (file, table) in enumerate(zip(self.round_files(number), tables))]

    def reinforce(self, imitator, rounds):
        """A round is played while the one before is learnt from, so its player is a round old."""
        trainer, done, checkpoint = Trainer(imitator), 0, self.work / "trainer.pt"
        if checkpoint.exists():
            done, state = torch.load(checkpoint)
            trainer.load_state_dict(state)
        else:
            for number in (0, 1):
                self.write_model(imitator, f"round-{number}.tflite")

        playing = {number: self.start_round(number) for number in range(done, rounds)[:2]}
        for number in range(done, rounds):
            results = [part.result() for part in playing.pop(number)]
            rate, clip = (np.interp(number, list(schedule), list(schedule.values()))
                          for schedule in (LEARNING_RATES, CLIPS))
            figures = trainer.learn(records.load(self.round_files(number)), rate, clip,
                                    self.seed(number))
            self.write_model(trainer.network, f"round-{number + 2}.tflite")
            save((number + 1, trainer.state_dict()), checkpoint)
            if number + 2 < rounds:
                playing[number + 2] = self.start_round(number + 2)
            for file in self.work.glob(f"round-{number}[-.]*"):
                file.unlink()
            report(f"round {number + 1}/{rounds}: {summary(results[1:])}; {figures}")
        return trainer.averaged

    def export(self, network):
        self.options.models.mkdir(parents=True, exist_ok=True)
        self.exporter.write_game_models(network, self.options.models)
        sample, inputs = self.work / "sample.records", self.work / "sample.inputs"
        sample.unlink(missing_ok=True)
        self.play("network", self.write_model(network, "final.tflite"), sample, AGAINST_SISKIN, 20,
                  LESSON_PARTS, inputs)
        write_vectors(network, records.load([sample]), inputs, self.options.vectors)
        report(f"wrote {self.options.models} and {self.options.vectors}")


def summary(results):
    results = list(results)
    return ", ".join(f"{name.replace('_', ' ')} {np.mean([seat[name] for seat in results]):.3f}"
                     for name in ("mean_place", "win_rate", "deal_in_rate", "riichi_rate",
                                  "call_rate"))


def main():
    root = Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(prog="tools/train/train", description=__doc__)
    parser.add_argument("--seed", type=int, default=1, help="1 or more")
    parser.add_argument("--rounds", type=int, default=ROUNDS, help="stop early, and export")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="games played at once")
    parser.add_argument("--work", type=Path, default=root / "build/train")
    parser.add_argument("--models", type=Path, default=root / "Resources/MODELS")
    parser.add_argument("--vectors", type=Path, default=root / "tests/train/vectors.txt")
    parser.add_argument("--selfplay", type=Path, default=root / "build/release/bin/selfplay")
    options = parser.parse_args()
    options.work /= f"seed-{options.seed}"
    options.work.mkdir(parents=True, exist_ok=True)

    torch.set_num_threads(1)  # The other cores are better spent on games.
    torch.set_flush_denormal(True)
    recipe = Recipe(options)
    try:
        recipe.export(recipe.reinforce(recipe.imitator(), options.rounds))
    finally:
        recipe.pool.shutdown(cancel_futures=True)


if __name__ == "__main__":
    main()
