// selfplay: the arena with one more kind of seat, "learner", whose choices are written to a file.
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arena/command_line.h"
#include "train/learner.h"

namespace {

constexpr auto USAGE =
    "usage: selfplay teacher|network MODEL TEMPERATURE RECORDS INPUTS|- ARENA_OPTION...\n"
    "INPUTS gets the input vector of each record. Use one job: those of several would mix.\n";

class BinaryFile {
public:
    explicit BinaryFile(const std::string& path) : file_(path, std::ios::binary) {
        if (!file_) throw std::runtime_error("cannot write " + path);
        // Set only after the open check, which has its own message; from here on a failed write
        // throws.
        file_.exceptions(std::ios::badbit | std::ios::failbit);
    }

    void operator()(const auto& value) {
        // Keeps the bytes of one value together if several threads write at once.
        const std::lock_guard lock(mutex_);
        file_.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // Closing explicitly makes a failed last flush throw, where the destructor would swallow it.
    void close() { file_.close(); }

private:
    std::ofstream file_;
    std::mutex mutex_;
};

int run(const std::vector<std::string>& arguments) {
    train::TrainingModel model(std::filesystem::absolute(arguments[1]));
    train::TeacherJudge teacher;
    train::NetworkJudge network(model);
    BinaryFile records(arguments[3]);
    // The setup refers to objects above, so they must live until the run ends. std::ref passes the
    // writer itself, because its mutex makes it impossible to copy.
    train::Learner::Setup setup{
        .model = model,
        .judge = arguments[0] == "teacher" ? static_cast<train::Judge&>(teacher) : network,
        .temperature = std::stof(arguments[2]),
        .on_record = std::ref(records),
        .on_input = {}};
    // Declared outside the branch that opens it, so that the file lives through the run.
    std::optional<BinaryFile> inputs;
    if (arguments[4] != "-") setup.on_input = std::ref(inputs.emplace(arguments[4]));

    arena::SeatKinds kinds = arena::standard_seat_kinds();
    kinds["learner"] = [&](const arena::SeatSetup& seat) {
        return std::make_shared<train::Learner>(setup, seat);
    };
    // The first five arguments are used up here; the rest, possibly none, go to the arena.
    const int status = arena::run_command({arguments.begin() + 5, arguments.end()}, kinds);
    records.close();
    if (inputs) inputs->close();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 5 || (arguments[0] != "teacher" && arguments[0] != "network")) {
        std::cerr << USAGE;
        return 2;
    }
    // A temperature that is not a number also ends here, since std::stof throws: status 1, against
    // 2 for wrong usage.
    try {
        return run(arguments);
    } catch (const std::exception& error) {
        std::cerr << "selfplay: " << error.what() << '\n';
        return 1;
    }
}
