#include "content/battle/Bosses.h"

namespace battle {

// Until the bosses land: three empty entries, so a boss level waits without a boss.
std::vector<engine::Template> bossTemplates() { return {engine::Template{}, engine::Template{}, engine::Template{}}; }

}  // namespace battle
