#include "platform/core/NumberChars.h"
#include "platform/backend/headless/InputScript.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Storage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"

namespace engine {

namespace {

// Splits a line into words; a double-quoted word may hold spaces.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        if (line[i] == '#') break;  // the rest of the line is a comment
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) end = line.size();
            out.push_back(line.substr(i, end - i + 1));
            i = end + 1;
        } else {
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

std::string unquoted(const std::string& word) {
    return word.size() >= 2 && word.front() == '"' && word.back() == '"' ? word.substr(1, word.size() - 2) : word;
}

// A key name as the window reports it: SDL's key name in lower case ("space", "left", "a"),
// or "pad " and a gamepad button ("pad a", "pad dpup").
bool knownKey(const std::string& name) {
    if (name.rfind("pad ", 0) == 0)
        return SDL_GameControllerGetButtonFromString(name.substr(4).c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
    return !name.empty() && SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    auto r = engine::fromChars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// "-" stands for no bytes at all.
bool fromHex(const std::string& text, std::vector<std::uint8_t>& out) {
    if (text == "-") return true;
    if (text.size() % 2) return false;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        std::uint8_t b = 0;
        const auto r = std::from_chars(text.data() + i, text.data() + i + 2, b, 16);
        if (r.ec != std::errc() || r.ptr != text.data() + i + 2) return false;
        out.push_back(b);
    }
    return true;
}

bool parseFrame(const std::string& s, long long& out) {
    auto r = engine::fromChars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 1 && out <= InputScript::kLastFrame;
}

struct Verb {
    const char* name;
    size_t minWords;
    size_t maxWords;
};
constexpr Verb kVerbs[] = {
    {"stick", 2, 2}, {"touch", 0, 0}, {"key", 1, 1}, {"keydown", 1, 1}, {"keyup", 1, 1}, {"click", 1, 2}, {"slide", 2, 2},
    // What a recording adds: how the run began, each frame's time, a digest of the world at
    // the end of a frame, and the frame the run ended with.
    {"seed", 1, 1}, {"scene", 1, 1}, {"dt", 1, 1}, {"check", 1, 1}, {"end", 0, 0},
    // What a kept replay adds: the game version that made it, a file of the data folder as
    // the run found it, a checksum closing each block written, and notes on the battles.
    {"version", 1, 1}, {"file", 2, 2}, {"sum", 1, 1}, {"note", 1, 6},
};

}  // namespace

OpArg InputScript::parseArgument(const std::string& word) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
    if (word == "true") return true;
    if (word == "false") return false;
    int i = 0;
    auto r = std::from_chars(word.data(), word.data() + word.size(), i);
    if (r.ec == std::errc() && r.ptr == word.data() + word.size()) return i;
    float f = 0;
    if (parseFloat(word, f)) return f;
    return word;
}

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error,
                                              const std::set<std::string>* knownOperations) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto w = words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "input script line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        Action a;
        a.line = number;
        if (w.size() < 2 || !parseFrame(w[0], a.frame)) return fail("expected a frame number (1 to " + std::to_string(kLastFrame) + ") and an action");
        a.verb = w[1];
        a.words.assign(w.begin() + 2, w.end());
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs)
            if (a.verb == v.name) verb = &v;
        if (!verb) return fail("unknown action \"" + a.verb + "\"");
        if (a.words.size() < verb->minWords || a.words.size() > verb->maxWords)
            return fail("wrong number of arguments for \"" + a.verb + "\"");
        if (a.verb == "stick") {
            float h, v;
            if (!parseFloat(a.words[0], h) || !parseFloat(a.words[1], v)) return fail("stick axes must be numbers");
            if (!std::isfinite(h) || !std::isfinite(v) || std::fabs(h) > 1 || std::fabs(v) > 1)
                return fail("stick axes must lie in -1..1");
        } else if (a.verb == "key" || a.verb == "keydown" || a.verb == "keyup") {
            a.words[0] = unquoted(a.words[0]);
            if (!knownKey(a.words[0])) return fail("unknown key \"" + a.words[0] + "\"");
        } else if (a.verb == "click" && knownOperations && !knownOperations->count(a.words[0])) {
            return fail("no scene has a button for \"" + a.words[0] + "\"");
        } else if (a.verb == "slide") {
            float value = 0;
            if (!parseFloat(a.words[1], value) || !std::isfinite(value)) return fail("a slider's value must be a number");
            if (knownOperations && !knownOperations->count(a.words[0]))
                return fail("no scene has a slider for \"" + a.words[0] + "\"");
        } else if (a.verb == "seed") {
            unsigned seed = 0;
            const auto& t = a.words[0];
            const auto r = std::from_chars(t.data(), t.data() + t.size(), seed);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return fail("the seed must be a whole number");
            script.seed_ = seed;
            continue;
        } else if (a.verb == "scene") {
            script.scene_ = unquoted(a.words[0]);
            continue;
        } else if (a.verb == "dt") {
            float dt = 0;
            if (!parseFloat(a.words[0], dt) || !(dt >= 0) || !std::isfinite(dt)) return fail("a frame time must be 0 s or more");
            script.frameTimes_[a.frame] = dt;
            continue;
        } else if (a.verb == "check") {
            std::uint64_t digest = 0;
            const auto& t = a.words[0];
            const auto r = std::from_chars(t.data(), t.data() + t.size(), digest, 16);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return fail("a check must be a hexadecimal digest");
            script.checks_[a.frame] = digest;
            continue;
        } else if (a.verb == "end") {
            script.endFrame_ = a.frame;
            continue;
        } else if (a.verb == "version") {
            script.version_ = unquoted(a.words[0]);
            continue;
        } else if (a.verb == "file") {
            std::vector<std::uint8_t> bytes;
            if (!fromHex(a.words[1], bytes)) return fail("a file's bytes must be written in hexadecimal");
            script.files_[unquoted(a.words[0])] = std::move(bytes);
            continue;
        } else if (a.verb == "sum") {
            continue;  // checked where the file is read as a whole
        } else if (a.verb == "note") {
            for (auto& word : a.words) word = unquoted(word);
            script.notes_.push_back(std::move(a));
            continue;
        }
        script.actions_.push_back(std::move(a));
    }
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& x, const Action& y) { return x.frame < y.frame; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error,
                                             const std::set<std::string>* knownOperations) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Storage::readFile(path, kMaxBytes);
    } catch (const StorageError& e) {
        error = std::string("cannot read the input script: ") + e.what();
        return std::nullopt;
    }
    return parse(std::string(bytes.begin(), bytes.end()), error, knownOperations);
}

namespace {
// A button laid out on a canvas must be the topmost thing under its own centre, as it is for
// a finger: a panel over it, or a page slid off the screen, keeps it from being clicked.
// A button with no layout (tests, tools) has nothing that could cover it.
bool reachable(World& world, Button& b) {
    auto* rt = b.getComponent<RectTransform>();
    Canvas* canvas = nullptr;
    for (GameObject* o = &b.gameObject(); o && !canvas; o = o->parent()) canvas = o->getComponent<Canvas>();
    if (!rt || !canvas) return true;
    const Vec2 c = rt->rect().centre();
    const Vec2 view{c.x / canvas->referenceWidth(), c.y / canvas->referenceHeight()};
    return UiInput(world).buttonAt(view) == &b;
}
}  // namespace

Button* clickableBoundTo(World& world, std::string_view operation, const OpArg& argument) {
    return world.findComponentWhere<Button>([&](Button& b) {
        return b.operation() == operation && b.argument() == argument && b.clickable() && reachable(world, b);
    });
}

bool clickButtonBoundTo(World& world, std::string_view operation, const OpArg& argument) {
    Button* b = clickableBoundTo(world, operation, argument);
    return b && b->click();
}

bool canClickButtonBoundTo(World& world, std::string_view operation, const OpArg& argument) {
    return clickableBoundTo(world, operation, argument) != nullptr;
}

bool slideSliderBoundTo(World& world, const std::string& operation, float value) {
    for (Slider* s : world.findComponents<Slider>())
        if (s->operation() == operation && s->interactable() && s->isActiveAndEnabled()) {
            s->setValue(value);
            return true;
        }
    return false;
}

std::optional<long long> InputScript::lastCheckFrame() const {
    if (checks_.empty()) return std::nullopt;
    return checks_.rbegin()->first;
}

std::optional<float> InputScript::frameTimeFor(long long frame) const {
    auto it = frameTimes_.upper_bound(frame);
    if (it == frameTimes_.begin()) return std::nullopt;
    return std::prev(it)->second;
}

bool InputScript::check(long long frame, std::uint64_t digest) {
    const auto it = checks_.find(frame);
    if (it == checks_.end() || it->second == digest || firstDifference_) return true;
    firstDifference_ = frame;
    Log::warning("frame " + std::to_string(frame) + ": the replay differs from its recording");
    return false;
}

void InputScript::apply(World& world) {
    for (const auto& key : releaseNextFrame_) Input::setKey(key, false);
    releaseNextFrame_.clear();
    const long long frame = world.clock().frameCount;
    while (next_ < actions_.size() && actions_[next_].frame < frame) ++next_;  // frames already gone
    for (; next_ < actions_.size() && actions_[next_].frame == frame; ++next_) {
        const Action& a = actions_[next_];
        if (a.verb == "stick") {
            float h = 0, v = 0;
            parseFloat(a.words[0], h);
            parseFloat(a.words[1], v);
            Input::setStick(h, v);
        } else if (a.verb == "key") {
            Input::setKey(a.words[0], true);
            releaseNextFrame_.push_back(a.words[0]);
        } else if (a.verb == "touch") {
            Input::noteTouch();
        } else if (a.verb == "keydown") {
            Input::setKey(a.words[0], true);
        } else if (a.verb == "keyup") {
            Input::setKey(a.words[0], false);
        } else if (a.verb == "slide") {
            float value = 0;
            parseFloat(a.words[1], value);
            if (!slideSliderBoundTo(world, a.words[0], value)) {
                ++clicksMissed_;
                Log::warning("frame " + std::to_string(frame) + ": no slider to move for \"" + a.words[0] + "\"");
            }
        } else if (a.verb == "click") {
            OpArg arg = a.words.size() > 1 ? parseArgument(a.words[1]) : OpArg{};
            if (!clickButtonBoundTo(world, a.words[0], arg)) {
                ++clicksMissed_;
                Log::warning("frame " + std::to_string(frame) + ": no clickable button for \"" + a.words[0] + "\"");
            }
        }
    }
}

}  // namespace engine
