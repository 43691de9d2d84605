/*
 * Holds the names and han of the yaku in one constant table, which `Yaku::of` reads by slot
 * number.
 */
#include "core/yaku.h"

#include <iterator>

namespace mahjong {
namespace {

// The rows must follow the order of `Yaku::Slot`, because the slot is the index. The numbers are
// the closed han and the open han: "honiso" is worth 3 closed and 2 open, while "ipeko" with 1 and
// 0 does not count in an open hand.
constexpr Yaku YAKU_TABLE[] = {
    {"reach", "リーチ", 1, 0},
    {"double_reach", "ダブルリーチ", 2, 0},
    {"ippatsu", "一発", 1, 0},
    {"menzenchin_tsumoho", "門前清模和", 1, 0},
    {"tanyaochu", "断ヤオ", 1, 1},
    {"pinfu", "平和", 1, 0},
    {"ipeko", "一盃口", 1, 0},
    {"bakaze", "場風", 1, 1},
    {"jikaze", "自風", 1, 1},
    {"haku", "白", 1, 1},
    {"hatsu", "発", 1, 1},
    {"chun", "中", 1, 1},
    {"rinshankaiho", "嶺上開花", 1, 1},
    {"chankan", "槍槓", 1, 1},
    {"haiteiraoyue", "海底撈月", 1, 1},
    {"hoteiraoyui", "河底撈魚", 1, 1},
    {"sanshokudojun", "三色同順", 2, 1},
    {"ikkitsukan", "一気通貫", 2, 1},
    {"honchantaiyao", "全帯", 2, 1},
    {"chitoitsu", "七対子", 2, 0},
    {"toitoiho", "対々和", 2, 2},
    {"sananko", "三暗刻", 2, 2},
    {"honroto", "混老頭", 2, 2},
    {"sanshokudoko", "三色同刻", 2, 2},
    {"sankantsu", "三槓子", 2, 2},
    {"shosangen", "小三元", 2, 2},
    {"honiso", "混一色", 3, 2},
    {"junchantaiyao", "純全帯", 3, 2},
    {"ryanpeko", "二盃口", 3, 0},
    {"chiniso", "清一色", 6, 5},
    {"tenho", "天和", YAKUMAN_HAN, 0},
    {"chiho", "地和", YAKUMAN_HAN, 0},
    {"kokushimuso", "国士無双", YAKUMAN_HAN, 0},
    {"kokushimuso13", "国士無双１３面待", YAKUMAN_HAN, 0},
    {"churenpoton", "九連宝燈", YAKUMAN_HAN, 0},
    {"churenpoton9", "九連宝燈９面待", YAKUMAN_HAN, 0},
    {"suanko", "四暗刻", YAKUMAN_HAN, 0},
    {"suankotanki", "四暗刻単騎待", YAKUMAN_HAN, 0},
    {"daisushi", "大四喜", YAKUMAN_HAN, YAKUMAN_HAN},
    {"shosushi", "小四喜", YAKUMAN_HAN, YAKUMAN_HAN},
    {"daisangen", "大三元", YAKUMAN_HAN, YAKUMAN_HAN},
    {"tsuiso", "字一色", YAKUMAN_HAN, YAKUMAN_HAN},
    {"chinroto", "清老頭", YAKUMAN_HAN, YAKUMAN_HAN},
    {"ryuiso", "緑一色", YAKUMAN_HAN, YAKUMAN_HAN},
    {"sukantsu", "四槓子", YAKUMAN_HAN, YAKUMAN_HAN},
    {"dora", "ドラ", 0, 0},
    {"uradora", "裏ドラ", 0, 0},
    {"akadora", "赤ドラ", 0, 0},
    {"", "流し満貫", 5, 5},
};
// Catches a row that is missing or extra, but not two rows that have changed places.
static_assert(std::size(YAKU_TABLE) == Yaku::COUNT);

}  // namespace

// The index is not checked, so `COUNT` must not be passed. The reference stays valid for the whole
// run, as the table is static.
const Yaku& Yaku::of(Slot slot) {
    return YAKU_TABLE[slot];
}

}  // namespace mahjong
