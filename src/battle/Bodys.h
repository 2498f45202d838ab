#pragma once

#include <memory>
#include <vector>

#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

// The catalogue of ship looks and enemy effects that the designers fill once and every
// battle behaviour shares. Each ship list holds the damage stages first and the intact look
// last (index 3).
class Bodys {
public:
    std::vector<engine::Sprite> blueNosal, blueBody;
    std::vector<engine::Sprite> lightBlueNosal, lightBlueBody;
    std::vector<engine::Sprite> brownNosal, brownBody;
    std::vector<engine::Sprite> greenNosal, greenBody;
    std::vector<engine::Template> waterEffects;
    std::vector<engine::Template> enemyBlast;
    std::vector<engine::Sprite> bossWhiteSprite;
};

using BodysRef = std::shared_ptr<Bodys>;
