// The fields of a protocol message, listed once. The record, its builder, `merge`, the JSON
// writer and both readers are expanded from this list, and messages are written in its order.
#pragma once

// FIELD(name, value type, the kind that the strict reader demands, its turn among those checks)
// clang-format off
#define MAHJONG_ACTION_FIELDS(FIELD)                                                      \
  FIELD(type,             std::string,                           "symbol",            0)  \
  FIELD(reason,           std::string,                           "symbol",            1)  \
  FIELD(actor,            int,                                   "player",            2)  \
  FIELD(target,           int,                                   "player",            3)  \
  FIELD(oya,              int,                                   "player",           15)  \
  FIELD(pai,              Pai,                                   "pai",               4)  \
  FIELD(bakaze,           Pai,                                   "pai",              11)  \
  FIELD(dora_marker,      Pai,                                   "pai",              16)  \
  FIELD(consumed,         std::vector<Pai>,                      "pais",              5)  \
  FIELD(pais,             std::vector<Pai>,                      "pais",              6)  \
  FIELD(cannot_dahai,     std::vector<Pai>,                      "pais",              9)  \
  FIELD(uradora_markers,  std::vector<Pai>,                      "pais",             17)  \
  FIELD(hora_tehais,      std::vector<Pai>,                      "pais",             21)  \
  FIELD(tsumogiri,        bool,                                  "boolean",           7)  \
  FIELD(possible_actions, std::vector<Action>,                   "actions",           8)  \
  FIELD(id,               int,                                   "number",           10)  \
  FIELD(kyoku,            int,                                   "number",           12)  \
  FIELD(honba,            int,                                   "number",           13)  \
  FIELD(kyotaku,          int,                                   "number",           14)  \
  FIELD(fu,               int,                                   "number",           23)  \
  FIELD(fan,              int,                                   "number",           24)  \
  FIELD(hora_points,      int,                                   "number",           25)  \
  FIELD(deltas,           std::vector<int>,                      "numbers",          27)  \
  FIELD(scores,           std::vector<int>,                      "numbers",          28)  \
  FIELD(settings,         std::vector<int>,                      "numbers",          29)  \
  FIELD(tehais,           std::vector<std::vector<Pai>>,         "pais_list",        18)  \
  FIELD(uri,              std::string,                           "string",           19)  \
  FIELD(text,             std::string,                           "string",           30)  \
  FIELD(message,          std::string,                           "string",           31)  \
  FIELD(name,             std::string,                           "string",           32)  \
  FIELD(room,             std::string,                           "string",           33)  \
  FIELD(names,            std::vector<std::string>,              "strings",          20)  \
  FIELD(yakus,            std::vector<std::vector<std::string>>, "yakus",            22)  \
  FIELD(tenpais,          std::vector<bool>,                     "booleans",         26)  \
  FIELD(log,              std::string,                           "string_or_null",   34)  \
  FIELD(logs,             std::vector<std::string>,              "strings_or_nulls", 35)
// clang-format on
