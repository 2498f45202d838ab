#include "powers/PowerStats.h"

#include "battle/UIcontroler.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"

const char* powerName(int power) {
    static const char* const names[4] = {"meteorShower", "shield", "bomb", "laser"};
    return power >= 0 && power < 4 ? names[power] : "none";
}

void registerPowersReport() {
    engine::Report::addSection("powers", [](engine::World& w) -> engine::Json {
        UIcontroler* ui = w.findComponent<UIcontroler>();
        if (!ui) return nullptr;
        engine::Json used = engine::Json::object();
        for (int k = 0; k < 4; ++k) used.set(powerName(k), PowerStats::used[static_cast<size_t>(k)]);
        engine::Json p = engine::Json::object();
        p.set("dropsCreated", PowerStats::dropsCreated);
        p.set("dropsCaught", PowerStats::dropsCaught);
        p.set("dropsLost", PowerStats::dropsLost);
        p.set("used", used);
        p.set("bombBursts", PowerStats::bombBursts);
        p.set("held", ui->anyPowerDrop ? engine::Json(powerName(ui->whatPowerUse)) : engine::Json(nullptr));
        return p;
    });
}
