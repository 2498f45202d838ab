#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"

namespace engine {

// An advertising service whose answers a test decides. It writes down every request, answers
// initialise and load at once (success unless told otherwise) and reports the start of a show
// of a loaded unit; the rest of a show (clicks, the end) happens when the test says so.
class ScriptedAdProvider : public AdProvider {
public:
    struct Request {
        std::string kind;   // "initialize", "load" or "show"
        std::string argument;   // the game id or the unit
        bool testMode = false;
    };

    bool initializeSucceeds = true;
    bool loadsSucceed = true;

    void initialize(const std::string& gameId, bool testMode, InitListenerRef listener) override;
    bool isInitialized() const override { return initialized_; }
    void load(const std::string& unit, LoadListenerRef listener) override;
    void show(const std::string& unit, ShowListenerRef listener) override;

    const std::vector<Request>& requests() const { return requests_; }
    int count(const std::string& kind, const std::string& argument = "") const;
    bool loaded(const std::string& unit) const { return loaded_.count(unit) > 0; }

    // The running show, as the service would end it.
    void clickShow();
    void finishShow(AdCompletion how);

private:
    std::vector<Request> requests_;
    std::set<std::string> loaded_;
    bool initialized_ = false;
    std::string showing_;
    ShowListenerRef showListener_;
};

}  // namespace engine
