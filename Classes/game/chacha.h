// A random-number engine on the ChaCha block function (RFC 8439). Each stream of a seed is an
// independent sequence.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

using ChaChaBlock = std::array<std::uint32_t, 16>;

// Each pass does two rounds, one over the columns and one over the diagonals, so Rounds should be
// even: 7 would run 8.
template <int Rounds = 20>
constexpr ChaChaBlock chacha_core(const ChaChaBlock& input) {
    ChaChaBlock x = input;
    // Works on x in place, so the four steps must run in this order, each using the sums and
    // rotations of the ones before.
    const auto quarter_round = [&x](int a, int b, int c, int d) {
        x[d] = std::rotl(x[d] ^ (x[a] += x[b]), 16);
        x[b] = std::rotl(x[b] ^ (x[c] += x[d]), 12);
        x[d] = std::rotl(x[d] ^ (x[a] += x[b]), 8);
        x[b] = std::rotl(x[b] ^ (x[c] += x[d]), 7);
    };
    for (int round = 0; round < Rounds; round += 2) {
        for (int i = 0; i < 4; ++i) quarter_round(i, 4 + i, 8 + i, 12 + i);
        for (int i = 0; i < 4; ++i)
            quarter_round(i, 4 + (i + 1) % 4, 8 + (i + 2) % 4, 12 + (i + 3) % 4);
    }
    // Without this addition the rounds could be run backwards from the output to the input.
    for (std::size_t i = 0; i < x.size(); ++i) x[i] += input[i];
    return x;
}

// Has result_type, min, max and a call operator, as std::shuffle and the standard distributions
// require of a generator.
template <int Rounds = 20>
class ChaCha {
public:
    using result_type = std::uint32_t;

    explicit ChaCha(std::uint64_t seed, std::uint64_t stream = 0)
        : key_{low(seed), high(seed), FILL, FILL, low(stream), high(stream), FILL, FILL} {}

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    // counter_ counts words, not blocks, and a new block is made at every sixteenth. The 17th call
    // finds counter_ at 16, so word is 0 and block 1 is computed.
    result_type operator()() {
        const std::size_t word = counter_ % block_.size();
        if (word == 0) next_block();
        ++counter_;
        return block_[word];
    }

private:
    static constexpr std::uint32_t FILL = 0xdeadbeef;

    static constexpr std::uint32_t low(std::uint64_t x) { return static_cast<std::uint32_t>(x); }
    static constexpr std::uint32_t high(std::uint64_t x) { return low(x >> 32); }

    // Must run before counter_ is increased, as the block's index is taken from it. Seed and
    // stream fill fixed places in the key, so the index is all that changes between blocks of one
    // generator.
    void next_block() {
        const std::uint64_t index = counter_ / block_.size();
        block_ = chacha_core<Rounds>({0x61707865, 0x3320646e, 0x79622d32, 0x6b206574,  //
                                      key_[0], key_[1], key_[2], key_[3],              //
                                      key_[4], key_[5], key_[6], key_[7],              //
                                      low(index), high(index), FILL, FILL});
    }

    ChaChaBlock block_{};
    std::array<std::uint32_t, 8> key_;
    std::uint64_t counter_ = 0;
};
