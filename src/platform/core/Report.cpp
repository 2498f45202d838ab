#include "platform/core/Report.h"

namespace engine {

std::vector<std::pair<std::string, Report::Section>>& Report::sections() {
    static std::vector<std::pair<std::string, Section>> s;
    return s;
}

void Report::addSection(const std::string& key, Section section) {
    for (auto& [k, s] : sections())
        if (k == key) {
            s = std::move(section);
            return;
        }
    sections().emplace_back(key, std::move(section));
}

Json Report::build(World& world) {
    Json out = Json::object();
    for (auto& [k, s] : sections()) out.set(k, s(world));
    return out;
}

}  // namespace engine
