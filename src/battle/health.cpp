#include "battle/health.h"

#include "platform/ui/Image.h"

void health::onFrame() {
    if (greenBar > totalGreenBar) greenBar = totalGreenBar;
    for (size_t k = 0; k < _greenBar.size(); ++k) {
        const auto& bar = _greenBar[k];
        if (!bar) continue;
        const int index = static_cast<int>(k);
        // Most frames the bar already shows it: no copy of the picture's handle then.
        const engine::Sprite& shown = index < greenBar ? fullHealth : emptyHealth;
        if (bar->sprite() != shown) bar->setSprite(shown);
        bar->setEnabled(index < totalGreenBar);
    }
}
