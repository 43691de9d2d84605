// The referee's events as log lines, and the table as text.
#include <fmt/core.h>

#include <sstream>

#include "base/trace.h"
#include "game/game.h"

namespace mahjong {
namespace {

// Width of the dashed line that closes each board.
constexpr std::size_t BOARD_WIDTH = 80;

std::string render_header(const PublicState& table) {
    std::string text;
    // All three stay empty until the first start_kyoku, so a board drawn before that has no round
    // in its header.
    if (table.bakaze && table.kyoku && table.honba) {
        text += fmt::format("{0}-{1} kyoku {2} honba  ", table.bakaze->toString(), *table.kyoku,
                            *table.honba);
    }
    if (table.pipai > 0) text += fmt::format("pipai: {0}  ", table.pipai);
    if (!table.dora_markers.empty()) {
        text += fmt::format("dora_marker: {0}  ", Pai::paisToStr(table.dora_markers));
    }
    return text + "\n";
}

// A star marks the seat that acted last and braces mark the dealer. Seat 2 as the dealer who has
// just acted begins "*{2}".
std::string render_hand(const PublicState& table, const Seat& seat) {
    std::string furos;
    for (const Furo& furo : seat.furos) furos += (furos.empty() ? "" : " ") + furo.to_s();
    const bool dealer = seat.id == table.oya;
    return fmt::format("{0}{1}{2}{3} tehai: {4} {5}\n", seat.id == table.current_actor ? "*" : " ",
                       dealer ? "{" : "[", seat.id, dealer ? "}" : "]", Pai::dump_pais(seat.tehais),
                       furos);
}

std::string render_river(const Seat& seat) {
    std::string river = Pai::dump_pais(seat.ho);
    if (seat.reach_ho_index) {
        constexpr std::size_t TILE_WIDTH = 3;
        // The index counts tiles but insert takes a character offset, so dump_pais must print
        // three characters for each tile: index 2 puts the mark at offset 6, before the third
        // tile. If the riichi discard is called away, the index equals the river's length and the
        // mark goes to the end.
        river.insert(*seat.reach_ho_index * TILE_WIDTH, "=");
    }
    return fmt::format("     ho:    {0}\n", river);
}

}  // namespace

std::string Game::render_board() const {
    std::string board = render_header(*this);
    for (const auto& player : players) {
        if (!player->tehais.empty()) board += render_hand(*this, *player) + render_river(*player);
    }
    return board + std::string(BOARD_WIDTH, '-') + "\n";
}

void Game::dump_action(const Action& event) const {
    // Leaves before the event is serialised and the board drawn, as both would be wasted while
    // tracing is off.
    if (!base::tracing()) return;
    base::trace("{0}", event.to_json());
    std::istringstream board(render_board());
    // Each board line becomes a trace entry of its own.
    for (std::string line; std::getline(board, line);) base::trace("{0}", line);
}

void Game::write_action(const Action& event, std::ofstream& file) {
    if (!file.is_open()) return base::trace("failed to open file");
    // std::endl flushes, so each event is handed on to the file as soon as it is written.
    file << event.to_json() << std::endl;
}

// The stream must not be null. The line is not flushed here, so whoever owns the stream decides
// when it reaches the disk.
void Game::zwrite_action(const Action& event, const std::shared_ptr<std::ostream>& stream) {
    const std::string json = event.to_json();
    base::trace("zwrite {0}", json);
    *stream << json << '\n';
}

}  // namespace mahjong
