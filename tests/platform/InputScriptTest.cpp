#include <gtest/gtest.h>

#include "platform/backend/headless/InputScript.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "support/HeadlessGame.h"

using engine::GameObject;
using engine::InputScript;
using testing_support::HeadlessGame;

namespace {

class Shop : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    Shop() {
        expose("buy", [this](const engine::OpArg& a) {
            calls.push_back("buy " + std::to_string(std::holds_alternative<int>(a) ? std::get<int>(a) : -1));
        });
        expose("pick", [this](const engine::OpArg& a) { calls.push_back("pick " + std::get<std::string>(a)); });
    }
};

struct ScriptScene {
    HeadlessGame game;
    Shop* shop = nullptr;
    GameObject* panel = nullptr;
    ScriptScene() {
        game.loadScene([&](engine::World& w) {
            GameObject& controller = w.create("shop");
            shop = &controller.addComponent<Shop>();
            w.create("buy1").addComponent<engine::Button>().bind(shop, "buy", 1);
            w.create("buy2").addComponent<engine::Button>().bind(shop, "buy", 2);
            panel = &w.create("panel");
            w.create("pickBlue", panel).addComponent<engine::Button>().bind(shop, "pick", std::string("blue"));
            w.create("stick").addComponent<engine::Joystick>();
        });
    }
    void play(const std::string& text, int frames) {
        std::string error;
        auto parsed = InputScript::parse(text, error);
        ASSERT_TRUE(parsed) << error;
        script = std::make_unique<InputScript>(std::move(*parsed));
        game.world().addInputHook([this] { script->apply(game.world()); });
        game.stepFrames(frames);
        missed = script->clicksMissed();
    }
    int missed = 0;
    std::unique_ptr<InputScript> script;
};

}  // namespace

TEST(InputScript, ClicksTheButtonBoundToTheHandlerAndArgumentOnlyWhileItCanBeClicked) {
    ScriptScene s;
    s.panel->setActive(false);
    s.play("2 click buy 2\n3 click pick \"blue\"\n4 click buy 1\n", 5);
    EXPECT_EQ(s.shop->calls, (std::vector<std::string>{"buy 2", "buy 1"}));
    EXPECT_EQ(s.missed, 1);  // the pick button sits on a hidden panel
}

TEST(InputScript, SetsTheStickAndPressesKeysForOneFrame) {
    ScriptScene s;
    s.play("# a short drive\n1 stick 0.5 -1\n2 key space\n", 2);
    auto* stick = s.game.world().findComponent<engine::Joystick>();
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick->vertical(), -1.0f);
    EXPECT_TRUE(engine::Input::keyPressed("space"));
    EXPECT_TRUE(engine::Input::keyDown("space"));
    s.game.stepFrames(1);
    EXPECT_FALSE(engine::Input::keyDown("space"));
}

TEST(InputScript, RejectsMalformedLinesNamingTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 stick 0.5\n", "line 1"},
        {"\n\n0 key a\n", "line 3"},
        {"x click fire\n", "line 1"},
        {"1 dance\n", "unknown action"},
        {"1 stick a b\n", "numbers"},
        {"5 click\n", "arguments"},
    };
    for (auto [text, why] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(text, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

TEST(InputScript, ArgumentsKeepTheirKind) {
    EXPECT_EQ(InputScript::parseArgument("2"), engine::OpArg(2));
    EXPECT_EQ(InputScript::parseArgument("1.5"), engine::OpArg(1.5f));
    EXPECT_EQ(InputScript::parseArgument("true"), engine::OpArg(true));
    EXPECT_EQ(InputScript::parseArgument("\"3\""), engine::OpArg(std::string("3")));
    EXPECT_EQ(InputScript::parseArgument("blue"), engine::OpArg(std::string("blue")));
}
