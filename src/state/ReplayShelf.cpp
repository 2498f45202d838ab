/*
 * Lists the replay files of a folder and decides which to delete. Everything builds on the listing
 * being sorted by path: pruning walks it backwards for the newest battles and forwards to drop the
 * oldest files, and the list of battles is its reverse.
 */
#include "state/ReplayShelf.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

std::vector<ReplayShelf::Entry> ReplayShelf::read(const std::string& folder) {
    std::vector<Entry> entries;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(folder, ec)) {
        if (!f.is_regular_file(ec) || f.path().extension() != ".replay") continue;
        entries.push_back({f.path().string(), f.file_size(ec), ReplayFile::battlesOf(f.path().string())});
    }
    // A directory is walked in no particular order, so the sort is what puts the oldest first.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    return entries;
}

std::vector<std::string> ReplayShelf::toRemove(const std::vector<Entry>& entries, const std::string& current) {
    std::set<size_t> kept;
    int battlesSeen = 0;
    size_t best = entries.size();
    int bestWave = 0;
    for (size_t i = entries.size(); i-- > 0;) {
        for (auto b = entries[i].battles.rbegin(); b != entries[i].battles.rend(); ++b) {
            // A file stays whole if even one of its battles is among the newest 20.
            if (battlesSeen++ < kBattlesKept) kept.insert(i);
            // Only a strictly higher wave replaces the best, so of equal waves the newest file
            // stays.
            if (b->killMode() && b->reached > bestWave) {
                bestWave = b->reached;
                best = i;
            }
        }
        if (entries[i].path == current) kept.insert(i);
    }
    if (best < entries.size()) kept.insert(best);
    std::uintmax_t total = 0;
    for (size_t i : kept) total += entries[i].bytes;
    std::vector<std::string> out;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The size limit outranks the other reasons to stay. With kept files of 3, 2 and 2 MB the
        // oldest goes, the total falls to 4 and the rest stay.
        const bool tooMuch = total > kMostBytes && entries[i].path != current;
        if (kept.count(i) && !tooMuch) continue;
        // Only kept files were counted in the total, so only they are taken off it.
        if (kept.count(i)) total -= entries[i].bytes;
        out.push_back(entries[i].path);
    }
    return out;
}

int ReplayShelf::prune(const std::string& folder, const std::string& current) {
    int removed = 0;
    std::error_code ec;
    for (const auto& path : toRemove(read(folder), current))
        if (fs::remove(path, ec)) ++removed;
    return removed;
}

std::vector<ReplayShelf::Listed> ReplayShelf::battles(const std::string& folder) {
    std::vector<Listed> out;
    for (const Entry& e : read(folder))
        for (size_t i = 0; i < e.battles.size(); ++i) out.push_back({e.path, static_cast<int>(i) + 1, e.battles[i]});
    std::reverse(out.begin(), out.end());
    return out;
}
