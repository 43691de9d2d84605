/*
 * Makes seats for the neural player, with one set of models per thread. The factory and its seats
 * share the sets, so a thread loads them once and reuses them for its later games.
 */
#include "arena/suo_kind.h"

#include <mutex>
#include <thread>

#include "SUO/sgame.h"

namespace arena {
namespace {

class ModelsByThread {
public:
    explicit ModelsByThread(std::filesystem::path folder) : folder_(std::move(folder)) {}

    mahjong::ModelSet& of_this_thread() {
        const std::lock_guard lock(mutex_);
        // Builds a set only on a thread's first call. The reference outlives the lock because a
        // map never moves its elements when others are added.
        return sets_.try_emplace(std::this_thread::get_id(), folder_).first->second;
    }

private:
    std::filesystem::path folder_;
    std::mutex mutex_;
    std::map<std::thread::id, mahjong::ModelSet> sets_;
};

}  // namespace

SeatFactory suo_kind(std::filesystem::path folder) {
    return [models = std::make_shared<ModelsByThread>(std::move(folder))](const SeatSetup& setup) {
        auto game =
            std::make_shared<mahjong::SGame>(setup.name, "default", models->of_this_thread());
        // Keeps the lower 32 bits of the seed.
        game->ura_seed = static_cast<std::uint32_t>(setup.seed);
        // The seat keeps the models alive too, in case it outlasts this factory.
        return view_fed_seat(
            [models, game](const mahjong::Action& view) { return game->onAction(view); });
    };
}

}  // namespace arena
