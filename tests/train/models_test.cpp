// The five committed models: that they are the trained network, and that they play mahjong.
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "SUO/sgame.h"
#include "support/scripted_seat.h"

namespace {

using namespace mahjong;

// A line of the file that tools/train/vectors.py writes.
struct Vector {
    std::string file;
    std::vector<float> outputs;
    InputVector input{};

    explicit Vector(const std::string& line) {
        std::istringstream words(line);
        words >> file;
        for (std::string word; words >> word && word != "|";) outputs.push_back(std::stof(word));
        std::size_t cell = 0;
        for (int length = 0, value = 0; words >> length; value ^= 1) {
            while (length-- > 0) input.at(cell++) = value;
        }
        EXPECT_EQ(cell, input.size());
    }
};

TEST(Models, GiveTheOutputsOfTheTrainedNetwork) {
    ModelSet models;
    std::set<NNType> checked;
    std::ifstream file(VECTORS_FILE);
    for (std::string line; std::getline(file, line);) {
        const Vector vector(line);
        for (const NNType type : ALL_NN_TYPES) {
            if (vector.file != traits(type).file) continue;
            // The trainer sees the features rounded, hence the tolerance.
            EXPECT_THAT(models.run(type, vector.input),
                        testing::Pointwise(testing::FloatNear(0.01f), vector.outputs))
                << "model " << vector.file;
            checked.insert(type);
        }
    }
    EXPECT_EQ(checked.size(), ALL_NN_TYPES.size());
}

struct Problem {
    const char* name;
    const char* hand;  // Of the seat after the dealer.
    const char* draws;
    const char* dealer_wishes;
    const char* answer;  // The seat's first that is not "none": its type and tile.
};

// The dealer is ready on 1m and 4m, and discards what it draws.
std::string first_answer(const Problem& problem) {
    const support::WallScript wall{.hands = {"23m 999m 111p 999p 11s", problem.hand},
                                   .draws = problem.draws,
                                   .indicators = "W"};
    support::ScriptedGame script({wall}, {problem.dealer_wishes});
    script.game->play();
    SGame player("SUO", "default");
    for (const Action& view : script.seats[1]->views) {
        const Action answer = player.onAction(view);
        if (answer.is("none")) continue;
        return *answer.type + (answer.pai ? " " + answer.pai->toString() : "");
    }
    return "nothing";
}

TEST(Models, SolvePlainProblems) {
    const Problem problems[] = {
        {"keeps its shapes", "456m 78m 34p 678s 55s W", "S 3p", "", "dahai W"},
        {"declares a good wait", "456m 678m 34p 678s 9s W", "S 9s", "", "reach"},
        {"calls for a yaku", "456m 78m 34p 55s 9s CC W", "C", "", "pon C"},
        {"calls to be ready", "406m 34p 067p 55s 68s W", "7s", "", "chi 7s"},
        {"does not call without a yaku", "456m 78m 23p 789s 22s W", "2s 6m", "", "reach"},
        {"makes a kan", "456m 23p 888p 78s 22s W", "S 8p", "", "ankan"},
        {"folds a poor hand", "247m 2258p 34679s 4m", "4s 8m", "reach", "dahai 4s"},
    };
    for (const Problem& problem : problems) {
        EXPECT_EQ(first_answer(problem), problem.answer) << problem.name;
    }
}

}  // namespace
