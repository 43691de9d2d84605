#include "menus/modal_layer.h"

#include <algorithm>

#include "base/catalogue.h"
#include "core/constants.h"
#include "db/sqlite_manager.h"
#include "net/player_name.h"
#include "net/wire.h"

namespace {

using engine::kVisibleSize;
using net::kMaxNameLength;

// Written as JSON a character takes at most two escapes, and the name two quotes.
static_assert(kMaxNameLength * 12 + 2 <= net::kMaxNameBytes, "every name must fit into a join");

constexpr engine::Size kFieldSize{kVisibleSize.width * 0.4f, kVisibleSize.height * 0.08f};
constexpr engine::Point kFieldPosition = kVisibleSize.at(0.5f, 0.7f);
constexpr float kNameFontSize = 81;

// A computer player's name has a fixed rating, even in a table that does not list it. A name that
// merely looks like one, or like a stored player's, would show two players as one.
bool isTaken(const std::string& name, bool network) {
    const auto alike = [&](const std::string& other) { return net::same_player(name, other); };
    return std::ranges::any_of(mahjong::AI_NAMES, alike) ||
           std::ranges::any_of(SQLiteManager::getInstance()->selectAllPlayersData(network), alike,
                               &PlayerRow::name);
}

std::string_view reasonKey(net::NameRefusal why) {
    return why == net::NameRefusal::Taken
               ? "Your name is taken at that table, please choose another"
               : "Your name can't be used at a table, please choose another";
}

}  // namespace

ModalLayer::ModalLayer(Protocol protocol, look::Action named)
    : network_(isNetwork(protocol)), named_(std::move(named)) {
    editBox_ = add<engine::EditBox>("cell320_80.png", kFieldSize, kNameFontSize, kMaxNameLength);
    editBox_->setPosition(kFieldPosition);
    editBox_->setPlaceholder(base::tr("Enter your name"));
    editBox_->onReturn([this] { editBoxReturn(); });
    notice_ = look::addNotice(*this, 0.58f);

    look::ButtonStyle style = look::kPanelButton;
    style.fontScale = 64;
    look::addTextButton(
        *this, "OK", [this] { menuCloseCallback(); }, kVisibleSize.at(0.5f, 0.2f), style);
}

ModalLayer::ModalLayer(Protocol protocol, look::Action named, net::NameRefusal why)
    : ModalLayer(protocol, std::move(named)) {
    replacing_ = true;
    look::addNotice(*this, 0.85f, reasonKey(why));
    const auto keepTheOldName = [this] { removeFromParent(); };
    onBackKey(keepTheOldName);
    look::addBackButton(*this, keepTheOldName);
}

ModalLayer::Entry ModalLayer::storeName() {
    SQLiteManager& database = *SQLiteManager::getInstance();
    if (!replacing_ && database.ownPlayer(network_)) return Entry::Stored;

    const std::string name = net::trimmed_name(editBox_->text());
    Entry entry = Entry::Stored;
    std::string notice;
    if (name.empty()) {
        entry = Entry::Missing;
    } else if (!net::can_be_shown(name)) {
        // A host would refuse a guest under it.
        entry = Entry::Refused;
        notice = base::tr("This name can't be used, please choose another");
    } else if (isTaken(name, network_)) {
        entry = Entry::Refused;
        notice = base::tr("Name in use, please choose another");
    }
    notice_->setText(notice);
    if (entry != Entry::Stored) return entry;
    if (!replacing_) {
        database.nameOwnPlayer(name, network_);
    } else if (database.renameOwnPlayer(name, network_)) {
        replacing_ = false;
    } else {
        // The failure has been told, and the old name stays.
        return Entry::Refused;
    }
    return entry;
}

void ModalLayer::editBoxReturn() {
    if (storeName() != Entry::Stored) return;
    // A stored name never changes, so the field gives way to plain text.
    look::addLabel(*this, net::trimmed_name(editBox_->text()), kNameFontSize, kFieldPosition);
    editBox_->removeFromParent();
}

void ModalLayer::menuCloseCallback() {
    const Entry entry = storeName();
    if (entry == Entry::Stored) named_();
    if (entry == Entry::Missing) removeFromParent();
}
