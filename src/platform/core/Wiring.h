#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class World;

// What a world's behaviours asked for by name while it was recorded: every find by object
// name, every find or comparison by tag, every delayed call by operation name, and every
// name and tag its objects were given. A wiring check reads it to tell a request that meets
// something real from one that only logs (or quietly finds nothing) at run time.
class WiringLog {
public:
    enum class Kind { Name, Tag, DelayedCall };
    struct Request {
        Kind kind;
        std::string value;
        std::string asker;  // the object whose behaviour asked, where the engine knows it
        bool resolved;      // it met something at least once
    };

    void noteRequest(Kind kind, const std::string& value, const std::string& asker, bool resolved);
    void noteName(const std::string& name) { names_.insert(name); }
    void noteTag(const std::string& tag) { tags_.insert(tag); }

    std::vector<Request> requests() const;
    const std::set<std::string>& names() const { return names_; }
    const std::set<std::string>& tags() const { return tags_; }

private:
    std::map<std::tuple<Kind, std::string, std::string>, bool> requests_;
    std::set<std::string> names_;
    std::set<std::string> tags_;
};

// The faults of a world's wiring, in words, one a fault:
// - a button or slider (active or not) whose target is gone or does not expose its operation;
// - a delayed call of an operation its behaviour did not expose;
// - a find by name or by tag of a name or tag that no object of the world was given.
std::vector<std::string> wiringFaults(const World& world, const WiringLog& log);

// The first two kinds alone, which one world answers by itself.
std::vector<std::string> bindingFaults(const World& world, const WiringLog& log);
// The finds alone, against the names and tags that objects were given in any of the worlds a
// behaviour may be asking in (a bird's shot looks for the boss in every battle, and only a
// boss level builds one).
std::vector<std::string> lookupFaults(const std::vector<WiringLog::Request>& requests, const std::set<std::string>& names,
                                      const std::set<std::string>& tags);

}  // namespace engine
