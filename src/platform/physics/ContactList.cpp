#include "platform/physics/ContactList.h"

#include <algorithm>

namespace engine {

namespace {

bool before(const Touch& a, const Touch& b) { return a.low != b.low ? a.low < b.low : a.high < b.high; }
bool samePair(const Touch& a, const Touch& b) { return a.low == b.low && a.high == b.high; }

}  // namespace

void ContactList::update(std::vector<Touch>& found) {
    std::sort(found.begin(), found.end(), before);
    found.erase(std::unique(found.begin(), found.end(), samePair), found.end());
    began_.clear();
    // Both lists are in order: one walk beside the other finds the pairs that are new.
    auto last = touching_.begin();
    for (const Touch& t : found) {
        while (last != touching_.end() && before(*last, t)) ++last;
        if (last == touching_.end() || !samePair(*last, t)) began_.push_back(t);
    }
    touching_.swap(found);
    found.clear();
}

}  // namespace engine
