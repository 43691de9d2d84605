// A titled text with a row of buttons over a dimmed screen, for the stage's overlay. It needs no
// picture of the package, so it can report that one is missing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

class Dialog : public Layer {
public:
    struct Choice {
        std::string text;
        std::function<void()> action{};
    };

    // Any choice closes the dialog; so does the back key, without a choice.
    Dialog(std::string_view title, std::string_view message, const std::vector<Choice>& choices);

private:
    void addButtons(Node& panel, const std::vector<Choice>& choices);
};

}  // namespace engine
