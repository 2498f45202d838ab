/*
 * Supplies the bar count and sprite lists that playerMove asks for, with an empty list standing in
 * while _blueBodys is unset.
 */
#pragma once

#include "battle/playerMove.h"

// The lightBlue ship: 6 health bars.
class lightBlue : public playerMove {
public:
    std::int32_t barCount() const override { return 6; }
    const std::vector<engine::Sprite>& bodySprites() const override {
        return _blueBodys ? _blueBodys->lightBlueBody : none();
    }
    const std::vector<engine::Sprite>& nosalSprites() const override {
        return _blueBodys ? _blueBodys->lightBlueNosal : none();
    }
};
