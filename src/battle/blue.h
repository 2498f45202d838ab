/*
 * Supplies the blue ship's bar count and its sprite lists from the shared _blueBodys, falling back
 * to none() when that is not set.
 */
#pragma once

#include "battle/playerMove.h"

// The blue ship: 5 health bars.
class blue : public playerMove {
public:
    std::int32_t barCount() const override { return 5; }
    const std::vector<engine::Sprite>& bodySprites() const override {
        return _blueBodys ? _blueBodys->blueBody : none();
    }
    const std::vector<engine::Sprite>& nosalSprites() const override {
        return _blueBodys ? _blueBodys->blueNosal : none();
    }
};
