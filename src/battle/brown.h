/*
 * Supplies the brown ship's bar count and its sprite lists from the shared _blueBodys, falling
 * back to none() when that is not set.
 */
#pragma once

#include "battle/playerMove.h"

// The brown ship: 10 health bars.
class brown : public playerMove {
public:
    std::int32_t barCount() const override { return 10; }
    const std::vector<engine::Sprite>& bodySprites() const override {
        return _blueBodys ? _blueBodys->brownBody : none();
    }
    const std::vector<engine::Sprite>& nosalSprites() const override {
        return _blueBodys ? _blueBodys->brownNosal : none();
    }
};
