/*
 * Answers a server's messages for a computer player. connect() starts a conversation whose I/O
 * thread calls handle_message, where the player or, for a notice, none_action() provides the
 * answer. stop() ends that thread from outside it.
 */
#include "net/computer_client.h"

#include "base/files.h"
#include "game/action_type.h"

namespace net {
namespace {

using mahjong::Action;

// "hello" and the events of a game, as against the server's notices.
bool is_for_the_player(const Action& message) {
    using enum mahjong::ActionType;
    const auto type = type_of(message);
    return type != None && type != Error && type != Log && type != Other;
}

}  // namespace

ComputerClient::ComputerClient(Dialer dialer, Answerer answerer, const ClientTraces& traces)
    : dialer_(std::move(dialer)), answerer_(std::move(answerer)), traces_(traces) {}

ComputerClient::~ComputerClient() = default;

void ComputerClient::connect() {
    // A failed conversation is still held here, so after a failure this returns too, until stop()
    // has been called.
    if (conversation_) return;
    conversation_ = std::make_unique<Conversation>(
        dialer_, traces_,
        Conversation::Handlers{.message = std::bind_front(&ComputerClient::handle_message, this),
                               .failure = {}});
}

void ComputerClient::stop() {
    // Joins the I/O thread first, so no handler can post to the link after it is cut.
    conversation_.reset();
    engine_.cut();
}

void ComputerClient::handle_message(Conversation& conversation, const std::string& text) {
    const Action message = Action::client_from_json(text);
    // stop() joins the thread that runs this handler, so it has to be posted and not called here.
    if (message.is("end_game")) return engine_.post([this] { stop(); });

    // Notices need an answer too, as the conversation reads its next message only after writing
    // one.
    const Action answer = is_for_the_player(message) ? answerer_(message) : mahjong::none_action();
    conversation.answer(answer.to_json());
}

Dialer ComputerClient::local_game() {
    return local_dialer(base::writableFolder() / kLocalSocketName);
}

Dialer ComputerClient::hosted_game(std::uint16_t port) {
    return tls_dialer(setContext(trusted_authorities()), kThisDevice, port);
}

}  // namespace net
