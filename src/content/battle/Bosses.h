#pragma once

#include <vector>

#include "platform/core/Template.h"

// The campaign's three bosses, as the designers set them.
namespace battle {

// Boss1, Boss2 and Boss3, in that order; each is copied at its own position.
std::vector<engine::Template> bossTemplates();

// Every shot the bosses fire: boss 1's aimed shots, boss 2's two straight shots and its
// spinner, boss 3's bacteria and its own shot.
std::vector<engine::Template> bossShotTemplates();

}  // namespace battle
