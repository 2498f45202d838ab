#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace engine {

class World;

// The sections of the runner's JSON report. Each subsystem adds its own section once at
// start-up; the runner asks every section for its value when it writes the report.
class Report {
public:
    using Section = std::function<Json(World&)>;
    static void addSection(const std::string& key, Section section);
    static Json build(World& world);

private:
    static std::vector<std::pair<std::string, Section>>& sections();
};

}  // namespace engine
