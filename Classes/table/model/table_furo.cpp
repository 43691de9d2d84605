/*
 * Rebuilds a meld's protocol record; for a closed kan, pai and target stay empty.
 */
#include "table/model/table_furo.h"

namespace table {

mahjong::Action Furo::createFuroAction() const {
    mahjong::Action record = mahjong::Action::Builder().type(type_).consumed(consumed_).build();
    record.pai = pai_;
    record.target = target_;
    return record;
}

}  // namespace table
