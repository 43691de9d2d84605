/*
 * Turns the command's arguments into options, runs the games and reports them. parse_options()
 * walks the arguments in pairs and hands each to set_option(), which throws on a bad one.
 * run_and_report() then adds the seat kinds that name a model folder and prints the result as JSON
 * on standard output, while progress, aborts and errors go to standard error. run_command() turns
 * whatever is thrown into an exit status.
 */
#include "arena/command_line.h"

#include <fmt/core.h>
#include <unistd.h>

#include <charconv>
#include <limits>
#include <stdexcept>

#include "arena/suo_kind.h"
#include "core/util.h"

namespace arena {
namespace {

constexpr int MAX_JOBS = 1024;
// What follows this prefix in a seat kind is the folder: "suo:models" loads from "models".
constexpr std::string_view SUO_WITH_MODELS = "suo:";

// Number is deduced from `least`, so the type of that argument sets the range that can be parsed.
template <typename Number>
Number parse_number(const std::string& option, const std::string& text, Number least,
                    Number most = std::numeric_limits<Number>::max()) {
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be the number: "12x" stops before `last`, and an empty text or one too
    // large for the type gives an error.
    if (error != std::errc{} || end != last || number < least || number > most) {
        throw std::invalid_argument(
            fmt::format("{} takes a number from {} to {}", option, least, most));
    }
    return number;
}

void set_option(Options& options, const std::string& option, const std::string& value) {
    if (option == "--seats") {
        const std::vector<std::string> kinds = mahjong::Util::split(value, ',');
        if (kinds.size() != options.seats.size())
            throw std::invalid_argument("--seats takes four kinds");
        std::ranges::copy(kinds, options.seats.begin());
    } else if (option == "--games") {
        options.games = parse_number(option, value, 1);
    } else if (option == "--seed") {
        // The 64-bit zero makes the parser accept the full range of seeds.
        options.seed = parse_number(option, value, std::uint64_t{0});
    } else if (option == "--type") {
        options.game_type =
            parse_number<int>(option, value, mahjong::EAST_ROUND, mahjong::EAST_AND_SOUTH_ROUNDS);
    } else if (option == "--jobs") {
        options.jobs = parse_number(option, value, 1, MAX_JOBS);
    } else if (option == "--logs") {
        options.logs = value;
    } else {
        throw std::invalid_argument("unknown option: " + option);
    }
}

void print_usage(const SeatKinds& kinds) {
    fmt::print(stderr,
               "usage: arena --seats A,B,C,D --games N [--seed S] [--type 1|2] [--jobs J] [--logs "
               "DIR]\nseat kinds:");
    for (const auto& kind : kinds) fmt::print(stderr, " {}", kind.first);
    fmt::print(stderr, " {}DIR (with the models in DIR)\n", SUO_WITH_MODELS);
}

// Works on its own copy of the map. Seats that name the same folder share one entry, and so one
// factory with its loaded models.
SeatKinds with_model_folders(SeatKinds kinds, const Options& options) {
    for (const std::string& kind : options.seats) {
        if (kind.starts_with(SUO_WITH_MODELS)) {
            kinds.try_emplace(kind, suo_kind(kind.substr(SUO_WITH_MODELS.size())));
        }
    }
    return kinds;
}

void draw_progress(std::int64_t done, int total) {
    constexpr int WIDTH = 40;
    constexpr int STEPS = 1000;
    // Redraws only when the count of thousandths changes. Of 5000 games, the 5th moves it from 0
    // to 1 and is drawn, and the 6th is not. The last game always reaches 1000, so the full bar is
    // drawn. `done` has 64 bits because the product would overflow an int after some two million
    // games.
    if (done * STEPS / total == (done - 1) * STEPS / total) return;
    fmt::print(stderr, "\r[{:<{}}] {}/{}{}", std::string(done * WIDTH / total, '#'), WIDTH, done,
               total, done == total ? "\n" : "");
}

int run_and_report(Options options, const SeatKinds& kinds) {
    // No bar when standard error goes to a file or a pipe, where the carriage returns would only
    // pile up.
    if (isatty(STDERR_FILENO)) {
        options.progress = [total = options.games](int done) { draw_progress(done, total); };
    }
    const Result result = run(options, with_model_folders(kinds, options));
    for (const Abort& abort : result.aborts)
        fmt::print(stderr, "game {} aborted: {}\n", abort.game, abort.reason);
    // The finished games are reported even if others aborted; only the status tells the
    // difference.
    fmt::print("{}\n", result.to_json());
    return result.aborts.empty() ? 0 : 1;
}

}  // namespace

Options parse_options(const std::vector<std::string>& arguments) {
    Options options;
    // Zero marks the option as not given, since --games itself takes nothing below 1.
    options.games = 0;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        // Runs before the check for a missing value, so that an unknown last option is reported as
        // unknown.
        set_option(options, arguments[i], i + 1 < arguments.size() ? arguments[i + 1] : "");
        if (i + 1 == arguments.size()) throw std::invalid_argument(arguments[i] + " takes a value");
    }
    if (options.seats.front().empty() || options.games == 0) {
        throw std::invalid_argument("--seats and --games are required");
    }
    return options;
}

int run_command(const std::vector<std::string>& arguments, const SeatKinds& kinds) {
    try {
        // An unknown seat kind is found only by run(), but it throws the same type as a parsing
        // error and so gets the usage and status 2 as well.
        return run_and_report(parse_options(arguments), kinds);
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "arena: {}\n", error.what());
        print_usage(kinds);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "arena: {}\n", error.what());
        return 1;
    }
}

}  // namespace arena
