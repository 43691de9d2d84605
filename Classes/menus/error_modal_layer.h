// A box with an error message, for a screen to lay over itself. Its "OK" has no action: the screen
// that adds the box removes it.
#pragma once

#include <string>

#include "engine/node.h"

class ErrorModalLayer final : public engine::Layer {
public:
    explicit ErrorModalLayer(const std::string& message);
};
