/*
 * Encodes a table as cells of 0 and 1 and keeps its recent past in steps. For each event the calls
 * must come in the order clean_plains, shift_plains if a step has passed, update_plains: the first
 * wipes what an earlier hand left, the second saves step 0, the third rewrites it. plains2flat
 * then lays the tensors end to end, and update_temp_plains edits such a copy, so asking about a
 * call leaves the stored planes alone.
 */
#include "SUO/planes.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <xtensor/xfixed.hpp>

namespace mahjong {
namespace {

constexpr std::size_t STEPS = 10;
constexpr std::size_t DORA_STEPS = 4;
constexpr std::size_t KYOKU_ROWS = 8;

// The planes of the input vector in which a call moves tiles.
constexpr std::size_t HO_PLANE = 0;
constexpr std::size_t FURO_PLANE = 40;
constexpr std::size_t TEHAI_PLANE = 110;

template <std::size_t rows>
using Tensor = xt::xtensor_fixed<std::uint8_t, xt::xshape<rows, NUM_KINDS, KIND_CELLS>>;

// One plane. The n copies of a kind are its first n cells.
class Row {
public:
    // Takes a tensor or a flat input, as both keep their planes end to end from data(). It only
    // borrows that storage and must not outlive it.
    Row(auto& tensor, std::size_t row) : cells_(tensor.data() + row * PLANE_SIZE, PLANE_SIZE) {}

    void fill(bool marked) { std::ranges::fill(cells_, marked); }

    // Marks the first free cell of the kind, so 1100 becomes 1110. A fifth copy changes nothing.
    void add(Pai pai) {
        if (pai.is_hidden()) return;
        const auto cells = cells_of(pai);
        const auto unmarked = std::ranges::find(cells, 0);
        if (unmarked != cells.end()) *unmarked = 1;
    }

    // Undoes one add by clearing the last marked cell: 1110 becomes 1100, and a full 1111 becomes
    // 1110. A kind with no marks stays as it is.
    void remove(Pai pai) {
        if (pai.is_hidden()) return;
        const auto cells = cells_of(pai);
        const auto unmarked = std::ranges::find(cells, 0);
        if (unmarked != cells.begin()) *(unmarked - 1) = 0;
    }

    // Sets all four cells, so the plane tells whether the kind is there and not how many copies.
    void mark_presence(Pai pai) {
        if (!pai.is_hidden()) std::ranges::fill(cells_of(pai), 1);
    }

    void mark_counts(const std::vector<Pai>& pais) {
        fill(false);
        for (const Pai pai : pais) add(pai);
    }

    // Adds the tiles from the hand and the called tile if there is one, so a pon marks 1110.
    void mark_counts(const std::vector<SFuro>& furos) {
        fill(false);
        for (const SFuro& furo : furos) {
            for (const Pai pai : furo.consumed) add(pai);
            if (furo.pai) add(*furo.pai);
        }
    }

private:
    std::span<std::uint8_t> cells_of(Pai pai) const {
        return cells_.subspan(pai.id * KIND_CELLS, KIND_CELLS);
    }

    std::span<std::uint8_t, PLANE_SIZE> cells_;
};

// Marks one whole row and clears the others; all are cleared if there is no such row.
template <std::size_t rows>
void mark_only_row(Tensor<rows>& tensor, int row) {
    tensor.fill(0);
    if (row >= 0 && row < static_cast<int>(rows)) Row(tensor, row).fill(true);
}

void mark_only_kind(Tensor<1>& tensor, Pai pai) {
    tensor.fill(0);
    Row(tensor, 0).mark_presence(pai);
}

}  // namespace

struct Planes::Tensors {
    std::array<Tensor<SEAT_COUNT>, STEPS> ho_plains;
    std::array<Tensor<SEAT_COUNT>, STEPS> furo_plains;
    std::array<Tensor<SEAT_COUNT>, STEPS> reach_plains;
    std::array<Tensor<1>, STEPS> tehai_plains;
    std::array<Tensor<1>, DORA_STEPS> dora_plains;
    Tensor<1> aka_plain;
    Tensor<SEAT_COUNT> rank_plain;
    Tensor<KYOKU_ROWS> kyoku_plain;
    Tensor<1> bakaze_plain;
    Tensor<1> jikaze_plain;

    // Visits the tensors that have steps. The others describe the present only and are not
    // shifted.
    void for_each_history(auto visit) {
        visit(ho_plains);
        visit(furo_plains);
        visit(reach_plains);
        visit(tehai_plains);
        visit(dora_plains);
    }

    void clear() {
        for_each_history([](auto& steps) {
            for (auto& step : steps) step.fill(0);
        });
        aka_plain.fill(0);
        rank_plain.fill(0);
        kyoku_plain.fill(0);
        bakaze_plain.fill(0);
        jikaze_plain.fill(0);
    }

    void mark_seat(const Seat& seat, int row) {
        Row(ho_plains[0], row).mark_counts(seat.ho);
        Row(furo_plains[0], row).mark_counts(seat.furos);
        Row(reach_plains[0], row).fill(seat.reach());
    }

    void mark_hand(const std::vector<Pai>& tehais) {
        Row(tehai_plains[0], 0).mark_counts(tehais);
        // mark_presence only sets cells, so without this a red five that has left the hand would
        // stay marked.
        aka_plain.fill(0);
        for (const Pai pai : tehais) {
            if (pai.red) Row(aka_plain, 0).mark_presence(pai);
        }
    }
};

Planes::Planes() : tensors_(std::make_unique<Tensors>()) {
    tensors_->clear();
}

Planes::~Planes() = default;

void Planes::clean_plains(const Action& event) {
    if (event.is("start_kyoku") || event.is("start_game")) tensors_->clear();
}

void Planes::shift_plains() {
    // Copies from the back, step 8 to 9 first and step 0 to 1 last, so that no step is overwritten
    // before it has moved on. The oldest step is lost, and step 0 keeps its content until
    // update_plains rewrites it.
    tensors_->for_each_history(
        [](auto& steps) { std::copy_backward(steps.begin(), steps.end() - 1, steps.end()); });
}

void Planes::update_plains(const Table& table, int me) {
    Tensors& tensors = *tensors_;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        // The rows are relative to the own seat: with `me` 2, seats 2, 3, 0 and 1 go to rows 0, 1,
        // 2 and 3.
        tensors.mark_seat(table.seat(seat), Table::distance(seat, me));
    }
    tensors.mark_hand(table.seat(me).tehais);
    Row(tensors.dora_plains[0], 0).mark_counts(table.dora_markers);

    if (table.chicha) {
        const auto ranking = table.ranking();
        // The row is the own index in the ranking, so index 2 marks plane 127 of the input.
        mark_only_row(tensors.rank_plain, std::ranges::find(ranking, me) - ranking.begin());
    }
    // kyoku counts from 1: hand 1 marks row 0, which is plane 129. A number above 8 has no row and
    // leaves all eight clear.
    if (table.kyoku) mark_only_row(tensors.kyoku_plain, *table.kyoku - 1);
    if (table.bakaze) {
        mark_only_kind(tensors.bakaze_plain, *table.bakaze);
        mark_only_kind(tensors.jikaze_plain, table.seat(me).jikaze(table));
    }
}

// Copies the tensors' storage: xt::concatenate would work out the source of every single byte.
InputVector Planes::plains2flat() const {
    // Needs no initial value, as the appends below write every byte. Their order is the layout: 40
    // + 40 + 30 + 10 + 4 + 1 + 4 + 8 + 1 + 1 = 139 planes.
    InputVector input;
    auto end = input.begin();
    const auto append = [&end](const auto& tensor, std::size_t first_row = 0) {
        end = std::copy(tensor.data() + first_row * PLANE_SIZE, tensor.data() + tensor.size(), end);
    };

    const Tensors& tensors = *tensors_;
    for (const auto& step : tensors.ho_plains) append(step);
    for (const auto& step : tensors.furo_plains) append(step);
    for (const auto& step : tensors.reach_plains) append(step, 1);  // without the own seat
    for (const auto& step : tensors.tehai_plains) append(step);
    for (const auto& step : tensors.dora_plains) append(step);
    append(tensors.aka_plain);
    append(tensors.rank_plain);
    append(tensors.kyoku_plain);
    append(tensors.bakaze_plain);
    append(tensors.jikaze_plain);
    assert(end == input.end());
    return input;
}

InputVector Planes::update_temp_plains(const Action& candidate, int me) const {
    InputVector input = plains2flat();
    // These three rows lie in step 0 of their groups, so the past stays as it is. A tile called
    // from the seat at distance 3 leaves plane 3.
    Row river(input, HO_PLANE + Table::distance(candidate.target, me));
    Row melds(input, FURO_PLANE + Table::distance(candidate.actor, me));
    Row hand(input, TEHAI_PLANE);

    river.remove(candidate.pai.value());
    melds.add(candidate.pai.value());
    // For a pon of a kind held three times, the hand goes from 1110 to 1000, and the caller's
    // melds from 0000 to 1110 together with the called tile.
    for (const Pai pai : candidate.consumed.value()) {
        hand.remove(pai);
        melds.add(pai);
    }
    return input;
}

}  // namespace mahjong
