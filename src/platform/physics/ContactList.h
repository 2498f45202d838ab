#pragma once

#include <vector>

#include "platform/physics/TouchGrid.h"

namespace engine {

// The pairs of colliders that touch, by their ids, from one step to the next. A pair begins
// when the first of its parts meet and ends when the last of them part, whatever happens to
// the others in between, so a collider of several parts (a line of three edges) sliding along
// another begins one contact and ends one.
class ContactList {
public:
    // Takes this step's touching parts (reordered and emptied as it goes) and keeps the pairs
    // among them that did not touch in the last step, ordered by their ids: the lower id's
    // collider, then the other's.
    void update(std::vector<Touch>& found);
    const std::vector<Touch>& began() const { return began_; }

private:
    std::vector<Touch> touching_;  // ordered by ids
    std::vector<Touch> began_;
};

}  // namespace engine
