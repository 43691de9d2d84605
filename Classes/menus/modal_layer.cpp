#include "menus/modal_layer.h"

#include <algorithm>

#include "base/catalogue.h"
#include "core/constants.h"
#include "db/sqlite_manager.h"
#include "net/wire.h"

namespace {

using engine::kVisibleSize;

constexpr std::size_t kMaxNameLength = 9;
// Written as JSON a character takes at most two escapes, and the name two quotes.
static_assert(kMaxNameLength * 12 + 2 <= net::kMaxNameBytes, "every name must fit into a join");

constexpr engine::Size kFieldSize{kVisibleSize.width * 0.4f, kVisibleSize.height * 0.08f};
constexpr engine::Point kFieldPosition = kVisibleSize.at(0.5f, 0.7f);
constexpr float kNameFontSize = 81;

// Nobody could see blanks around a name, be they plain or those of a Japanese keyboard.
std::string trimmed(std::string_view text) {
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view blank : {" ", "\u3000"}) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size());
            if (text.ends_with(blank)) text.remove_suffix(blank.size());
        }
    }
    return std::string(text);
}

// A computer player's name has a fixed rating, even in a table that does not list it.
bool isTaken(const std::string& name, bool network) {
    return std::ranges::count(mahjong::AI_NAMES, name) > 0 ||
           !SQLiteManager::getInstance()->selectPlayersParticipantsData({name}, network).empty();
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

ModalLayer::Entry ModalLayer::storeName() {
    SQLiteManager& database = *SQLiteManager::getInstance();
    if (database.ownPlayer(network_)) return Entry::Stored;

    const std::string name = trimmed(editBox_->text());
    const bool taken = isTaken(name, network_);
    notice_->setText(taken ? base::tr("Name in use, please choose another") : "");
    if (taken) return Entry::Taken;
    if (name.empty()) return Entry::Missing;

    database.nameOwnPlayer(name, network_);
    return Entry::Stored;
}

void ModalLayer::editBoxReturn() {
    if (storeName() != Entry::Stored) return;
    // A stored name never changes, so the field gives way to plain text.
    look::addLabel(*this, trimmed(editBox_->text()), kNameFontSize, kFieldPosition);
    editBox_->removeFromParent();
}

void ModalLayer::menuCloseCallback() {
    const Entry entry = storeName();
    if (entry == Entry::Stored) named_();
    if (entry == Entry::Missing) removeFromParent();
}
