/*
 * Converts tiles between protocol text and their type, number and red mark. Text goes through
 * parse() into the ordinary constructor, which works out the kind, and the list functions build on
 * the single-tile ones. A tile without a kind is written as "?" by toString().
 */
#include "core/pai.h"

#include <fmt/core.h>

#include <ostream>

#include "core/constants.h"
#include "core/util.h"

namespace mahjong {
namespace {

int position_in(std::string_view letters, char letter) {
    const std::size_t position = letters.find(letter);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

Pai parse(std::string_view text) {
    // "P" gives number 4 and so kind 31. "?" gives 7 and an unknown letter -1, neither of which
    // has a kind.
    if (text.size() == 1) return {Pai::HONOR, position_in("ESWNPFC?", text[0])};
    // The digit goes first: that rejects the empty text before its suit letter is looked for.
    const int number = std::stoi(std::string(text.substr(0, 1))) - 1;
    const int type = position_in("mps", text[1]);
    if (type < 0) throw "bad type";
    // "5pr" becomes type 1, number 4, and its length of three makes it red.
    return {type, number, text.size() == 3};
}

}  // namespace

Pai::Pai(std::string_view text) : Pai(parse(text)) {}

std::string Pai::toString() const {
    return is_hidden() ? "?" : to_s();
}

std::string Pai::to_s() const {
    if (type >= MANZU && type <= SOUZU) {
        std::string text = std::to_string(number + 1);
        text += SUIT_LETTERS[type];
        if (red) text += 'r';
        return text;
    }
    // The check comes before the lookup because a hidden tile's number, 7, names no honour.
    return exists(type, number) ? std::string(HONOR_LETTERS[number + 1]) : "?";
}

std::vector<Pai> Pai::strToPais(std::string_view text) {
    std::vector<Pai> pais;
    for (const std::string& token : Util::split(text, ' ')) pais.emplace_back(token);
    return pais;
}

std::string Pai::paisToStr(const std::vector<Pai>& pais) {
    std::string text;
    for (Pai pai : pais) text += pai.toString() + ' ';
    return text;
}

std::string Pai::dump_pais(const std::vector<Pai>& pais) {
    std::string text;
    for (Pai pai : pais) text += fmt::format("{:<3}", pai.toString());
    return text;
}

std::ostream& operator<<(std::ostream& out, Pai pai) {
    return out << pai.toString();
}

}  // namespace mahjong
