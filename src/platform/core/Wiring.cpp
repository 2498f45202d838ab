/*
 * Compares what behaviours and controls refer to by name with what really exists, and words each
 * mismatch as a sentence. Requests gathered in the log are merged by kind, value and asker.
 * Control bindings are judged against the world, delayed calls by whether they ever resolved, and
 * finds against sets of names and tags; wiringFaults joins the results, bindings first.
 */
#include "platform/core/Wiring.h"

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace engine {

void WiringLog::noteRequest(Kind kind, const std::string& value, const std::string& asker, bool resolved) {
    // A new key starts as false, and one success sticks: a call that misses twice and resolves
    // once counts as resolved.
    bool& seen = requests_[{kind, value, asker}];
    seen = seen || resolved;
}

std::vector<WiringLog::Request> WiringLog::requests() const {
    std::vector<Request> out;
    for (const auto& [key, resolved] : requests_)
        out.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), resolved});
    return out;
}

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The fault of one binding of a control, or nothing when it holds.
template <class Control>
void checkBinding(const Control& c, const char* what, std::vector<std::string>& faults) {
    // A control with no operation set is taken as unbound, not as a fault.
    if (c.operation().empty()) return;
    const std::string control = std::string(what) + " " + quoted(c.gameObject().name());
    // The target is tested before it is asked for its operations, so a missing one gives a single
    // fault and isn't dereferenced.
    if (!c.target())
        faults.push_back(control + " calls " + quoted(c.operation()) + " on an object that is gone");
    else if (!c.target()->hasOperation(c.operation()))
        faults.push_back(control + " calls " + quoted(c.operation()) + ", which " +
                         quoted(c.target()->gameObject().name()) + " does not expose");
}

// Goes by the sets passed in and not by resolved, so a find that missed because its object was
// inactive is no fault while the name or tag is in them.
void checkLookup(const WiringLog::Request& r, const std::set<std::string>& names, const std::set<std::string>& tags,
                 std::vector<std::string>& faults) {
    if (r.kind == WiringLog::Kind::Name && !names.count(r.value))
        faults.push_back("a find of " + quoted(r.value) + ", which no object is named");
    if (r.kind == WiringLog::Kind::Tag && !tags.count(r.value))
        faults.push_back("a find by the tag " + quoted(r.value) + ", which no object carries");
}

}  // namespace

std::vector<std::string> bindingFaults(const World& world, const WiringLog& log) {
    std::vector<std::string> faults;
    for (const auto& o : world.objects()) {
        for (const Button* b : o->getComponents<Button>()) checkBinding(*b, "button", faults);
        for (const Slider* s : o->getComponents<Slider>()) checkBinding(*s, "slider", faults);
    }
    for (const WiringLog::Request& r : log.requests())
        if (r.kind == WiringLog::Kind::DelayedCall && !r.resolved)
            faults.push_back("a delayed call of " + quoted(r.value) + ", which " + quoted(r.asker) + " does not expose");
    return faults;
}

std::vector<std::string> lookupFaults(const std::vector<WiringLog::Request>& requests, const std::set<std::string>& names,
                                      const std::set<std::string>& tags) {
    std::vector<std::string> faults;
    for (const WiringLog::Request& r : requests) checkLookup(r, names, tags, faults);
    return faults;
}

std::vector<std::string> wiringFaults(const World& world, const WiringLog& log) {
    std::vector<std::string> faults = bindingFaults(world, log);
    for (std::string& f : lookupFaults(log.requests(), log.names(), log.tags())) faults.push_back(std::move(f));
    return faults;
}

}  // namespace engine
