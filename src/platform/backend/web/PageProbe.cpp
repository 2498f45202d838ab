// What the page test may ask the running game, as JSON text: the same report the desktop
// game writes with --report, where on the page a finger finds a button, the stick or any
// shown object, and what a shown object says, so that the test taps and reads the page like
// a player instead of reading its pixels.
#include <emscripten.h>

#include <string>

#include "platform/backend/headless/InputScript.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/web/BrowserPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Report.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// The answer stays valid until the next question.
const char* answer(const Json& json) {
    static std::string text;
    text = json.dump();
    return text.c_str();
}

Canvas* canvasOf(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

// The element's rectangle in the canvas's CSS pixels (y down, from its top-left corner).
Json pageRect(GameObject& object) {
    auto* rt = object.getComponent<RectTransform>();
    Canvas* canvas = canvasOf(object);
    SdlBackend* sdl = browserPage().sdl;
    if (!rt || !canvas || !sdl) return Json();
    const Rect r = rt->rect();
    const auto page = [&](float x, float y) {
        return sdl->windowPointAt({x / canvas->referenceWidth(), y / canvas->referenceHeight()});
    };
    const Vec2 topLeft = page(r.x, r.y + r.h), bottomRight = page(r.x + r.w, r.y);
    Json json = Json::object();
    json["x"] = (topLeft.x + bottomRight.x) / 2;
    json["y"] = (topLeft.y + bottomRight.y) / 2;
    json["width"] = bottomRight.x - topLeft.x;
    json["height"] = bottomRight.y - topLeft.y;
    return json;
}

}  // namespace
}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* featherstorm_report() {
    engine::World* world = engine::browserPage().world;
    return engine::answer(world ? engine::Report::build(*world) : engine::Json());
}

// The button bound to `operation` (with `argument` written as in an input script, "" for
// none) that a tap could click now: its centre and size, or null.
EMSCRIPTEN_KEEPALIVE const char* featherstorm_button(const char* operation, const char* argument) {
    engine::World* world = engine::browserPage().world;
    const std::string arg = argument ? argument : "";
    const engine::OpArg value = arg.empty() ? engine::OpArg{} : engine::InputScript::parseArgument(arg);
    engine::Button* button = world ? engine::clickableBoundTo(*world, operation, value) : nullptr;
    return engine::answer(button ? engine::pageRect(button->gameObject()) : engine::Json());
}

// The shown scene object of that name: where it is on the page and the first text in it
// ("" for none), or null when none is shown.
EMSCRIPTEN_KEEPALIVE const char* featherstorm_object(const char* name) {
    engine::World* world = engine::browserPage().world;
    engine::GameObject* object = world && name ? world->find(name) : nullptr;
    if (!object) return engine::answer(engine::Json());
    engine::Json json = engine::Json::object();
    json["place"] = engine::pageRect(*object);
    const engine::Text* text = object->getComponentInChildren<engine::Text>();
    json["text"] = text ? text->text() : std::string();
    return engine::answer(json);
}

// The area where a drag moves the stick, or null when no stick is shown.
EMSCRIPTEN_KEEPALIVE const char* featherstorm_stick() {
    engine::World* world = engine::browserPage().world;
    engine::Joystick* stick = world ? world->findComponent<engine::Joystick>() : nullptr;
    return engine::answer(stick ? engine::pageRect(stick->gameObject()) : engine::Json());
}

}
