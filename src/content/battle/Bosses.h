#pragma once

#include <vector>

#include "platform/core/Template.h"

// The campaign's three bosses, as the designers set them.
namespace battle {

// Boss1, Boss2 and Boss3, in that order; each is copied at its own position.
std::vector<engine::Template> bossTemplates();

}  // namespace battle
