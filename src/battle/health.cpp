#include "battle/health.h"

#include "platform/ui/Image.h"

void health::onFrame() {
    if (greenBar > totalGreenBar) greenBar = totalGreenBar;
    for (size_t k = 0; k < _greenBar.size(); ++k) {
        const auto& bar = _greenBar[k];
        if (!bar) continue;
        const int index = static_cast<int>(k);
        bar->setSprite(index < greenBar ? fullHealth : emptyHealth);
        bar->setEnabled(index < totalGreenBar);
    }
}
