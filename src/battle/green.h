/*
 * Supplies the green ship's bar count and its sprite lists from the shared _blueBodys, falling
 * back to none() when that is not set.
 */
#pragma once

#include "battle/playerMove.h"

// The green ship: 8 health bars.
class green : public playerMove {
public:
    std::int32_t barCount() const override { return 8; }
    const std::vector<engine::Sprite>& bodySprites() const override {
        return _blueBodys ? _blueBodys->greenBody : none();
    }
    const std::vector<engine::Sprite>& nosalSprites() const override {
        return _blueBodys ? _blueBodys->greenNosal : none();
    }
};
