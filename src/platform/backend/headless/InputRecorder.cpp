#include "platform/core/NumberChars.h"
#include "platform/backend/headless/InputRecorder.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <variant>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"

namespace engine {

namespace {

// How often at the least the recording reaches the disk.
constexpr double kSecondsPerBlock = 1.0;

// FNV-1a over raw bytes: cheap, and the same on every run of the same build.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void add(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    void add(float f) { add(&f, sizeof f); }
    void add(const std::string& s) { add(s.data(), s.size()); }
};

// The shortest text that reads back as the same float.
std::string number(float v) {
    char buf[32];
    const auto r = engine::toChars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// A button's argument as the script reads it back: a float always with a point, so that it
// is not taken for a whole number.
std::string argumentText(const OpArg& a) {
    if (const int* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&a)) {
        std::string t = number(*f);
        if (t.find_first_of(".en") == std::string::npos) t += ".0";
        return t;
    }
    if (const bool* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
    if (const std::string* s = std::get_if<std::string>(&a)) return "\"" + *s + "\"";
    return "";
}

std::string quotedKey(const std::string& key) {
    return key.find(' ') == std::string::npos ? key : "\"" + key + "\"";
}

}  // namespace

std::uint64_t stateDigest(const World& world) {
    Digest d;
    const auto frame = world.clock().frameCount;
    d.add(&frame, sizeof frame);
    d.add(static_cast<float>(world.clock().time));
    for (const auto& o : world.objects()) {
        if (!o->lifeToken()->alive) continue;
        d.add(o->name());
        const Vec3 p = o->transform().position(), e = o->transform().eulerAngles();
        for (float f : {p.x, p.y, p.z, e.z}) d.add(f);
        const bool active = o->activeSelf();
        d.add(&active, sizeof active);
    }
    return d.h;
}

std::uint32_t blockSum(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

InputRecorder::InputRecorder(World& world, const std::string& path, unsigned seed, const std::string& scene,
                             const std::vector<std::string>& header)
    : world_(world), out_(path, std::ios::trunc | std::ios::binary) {
    line("# a recorded run: featherstorm --headless --input FILE plays it back");
    line("1 seed " + std::to_string(seed));
    if (!scene.empty()) line("1 scene \"" + scene + "\"");
    for (const auto& h : header) line("1 " + h);
    writeBlock();  // a run cut at once still names how it began
}

InputRecorder::~InputRecorder() {
    finish();
    Button::setClickObserver(nullptr);
    Slider::setChangeObserver(nullptr);
}

void InputRecorder::attach() {
    if (attached_) return;  // a window that failed to open falls back to headless
    attached_ = true;
    Button::setClickObserver([this](const Button& b) {
        std::string text = "click " + b.operation();
        const std::string arg = argumentText(b.argument());
        if (!arg.empty()) text += " " + arg;
        frameLines_.push_back(text);
    });
    // A slider dragged by a finger or the mouse is played back as the value it was set to.
    Slider::setChangeObserver([this](const Slider& s) {
        if (!s.operation().empty()) frameLines_.push_back("slide " + s.operation() + " " + number(s.value()));
    });
    world_.addInputHook([this] { readInput(); });
    world_.addDrawHook([this] { endOfFrame(); });
}

// After every other hook: the frame's input as the game will read it.
void InputRecorder::readInput() {
    const float dt = world_.clock().unscaledDeltaTime;
    if (dt != lastFrameTime_) frameLines_.insert(frameLines_.begin(), "dt " + number(dt));
    lastFrameTime_ = dt;
    float h = Input::stickHorizontal(), v = Input::stickVertical();
    // A drag on the on-screen stick is played back as the stick held there.
    for (const Joystick* j : world_.findComponents<Joystick>())
        if (j->dragging()) {
            h = j->dragHorizontal();
            v = j->dragVertical();
        }
    if (h != lastH_ || v != lastV_) frameLines_.push_back("stick " + number(h) + " " + number(v));
    lastH_ = h;
    lastV_ = v;
    const auto& down = Input::keysDown();
    for (const auto& k : lastDown_)
        if (!down.count(k)) frameLines_.push_back("keyup " + quotedKey(k));
    for (const auto& k : down)
        if (!lastDown_.count(k)) frameLines_.push_back("keydown " + quotedKey(k));
    for (const auto& k : Input::keysPressed())
        if (!down.count(k)) frameLines_.push_back("key " + quotedKey(k));  // pressed and let go at once
    lastDown_ = down;
    // A touch that missed every control is played back too (it ends the menu's demo).
    for (; lastTouches_ < Input::touchCount(); ++lastTouches_) frameLines_.push_back("touch");
}

void InputRecorder::endOfFrame() {
    const std::string frame = std::to_string(world_.clock().frameCount);
    for (const auto& l : frameLines_) line(frame + " " + l);
    frameLines_.clear();
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(stateDigest(world_)));
    line(frame + " check " + hex);
    if (world_.clock().realtime - lastWrite_ >= kSecondsPerBlock) writeBlock();
}

void InputRecorder::writeBlock() {
    if (block_.empty()) return;
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", blockSum(block_));
    block_ += std::to_string(std::max<long long>(world_.clock().frameCount, 1)) + " sum " + sum + "\n";
    out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
    out_.flush();
    block_.clear();
    lastWrite_ = world_.clock().realtime;
}

void InputRecorder::finish() {
    if (finished_) return;
    finished_ = true;
    const std::string frame = std::to_string(std::max<long long>(world_.clock().frameCount, 1));
    for (const auto& l : frameLines_) line(frame + " " + l);
    frameLines_.clear();
    line(frame + " end");
    writeBlock();
}

void InputRecorder::line(const std::string& text) {
    block_ += text;
    block_ += '\n';
}

}  // namespace engine
