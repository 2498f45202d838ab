#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

// A behaviour that writes every engine call it gets into a shared journal.
class Recorder : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label = "r";

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onPhysicsStep() override { note("physics"); }
    void onTriggerBegin(engine::Collider& other) override { note("trigger:" + other.gameObject().name()); }
    void onDisable() override { note("disable"); }
    void onAppQuit() override { note("quit"); }

    void note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

inline int countOf(const std::vector<std::string>& journal, const std::string& entry) {
    int n = 0;
    for (const auto& e : journal)
        if (e == entry) ++n;
    return n;
}

inline int indexOf(const std::vector<std::string>& journal, const std::string& entry) {
    for (size_t i = 0; i < journal.size(); ++i)
        if (journal[i] == entry) return static_cast<int>(i);
    return -1;
}
