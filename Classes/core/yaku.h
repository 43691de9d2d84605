// The yaku that the scorer knows, with their names and their han.
#pragma once

#include <string_view>

namespace mahjong {

// The slots of HandScore::yaku_flag, in the order in which yaku are displayed.
struct Yaku {
    // clang-format off
  enum Slot {
    Reach, DoubleReach, Ippatsu, MenzenTsumo, Tanyao, Pinfu, Ipeko,
    Bakaze, Jikaze, Haku, Hatsu, Chun,
    Rinshan, Chankan, Haitei, Hotei,
    SanshokuDojun, Ikkitsukan, Chanta, Chitoitsu, Toitoi, Sananko, Honroto, SanshokuDoko,
    Sankantsu, Shosangen, Honitsu, Junchan, Ryanpeko, Chinitsu,
    Tenho, Chiho, Kokushi, Kokushi13, Churen, Churen9, Suanko, SuankoTanki,
    Daisushi, Shosushi, Daisangen, Tsuiso, Chinroto, Ryuiso, Sukantsu,
    Dora, Uradora, Akadora,
    NagashiMangan,
    COUNT
  };
    // clang-format on

    std::string_view protocol_name;  // As in a "hora" message; empty for nagashi mangan.
    std::string_view display_name;   // Japanese, without the han.
    int closed_han;                  // 0 for the three kinds of dora, which bring their count.
    int open_han;                    // 0 when the yaku needs a closed hand.

    int han(bool open) const { return open ? open_han : closed_han; }

    static const Yaku& of(Slot slot);
};

// The han of one yakuman; each further one adds 1.
inline constexpr int YAKUMAN_HAN = 40;
// The fu of a yakuman and of nagashi mangan.
inline constexpr int NO_FU = -1;

}  // namespace mahjong
