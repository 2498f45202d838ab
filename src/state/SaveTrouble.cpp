/*
 * Collects the run's save problems in one static list that report fills and progressUnsaved
 * searches.
 */
#include "state/SaveTrouble.h"

#include <algorithm>

#include "platform/core/Log.h"

void SaveTrouble::report(Kind kind, const std::string& words, const std::string& detail) {
    engine::Log::warning("[SaveGame] --> " + words + " (" + detail + ")");
    const bool known = std::any_of(entries_.begin(), entries_.end(), [kind](const Entry& e) { return e.kind == kind; });
    if (!known) entries_.push_back({kind, words});
}

// SetAside and RestoredLastGood don't count: they concern damage found in the file, not a failed
// write.
bool SaveTrouble::progressUnsaved() {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.kind == Kind::CannotRead || e.kind == Kind::TooLarge || e.kind == Kind::CannotWrite;
    });
}
