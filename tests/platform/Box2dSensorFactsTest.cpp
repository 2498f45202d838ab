// What the installed Box2D reports for sensors, which the Box2D world the contact tests hold the
// game to is built around: every body is dynamic and never sleeps.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

namespace {

struct Counter : b2ContactListener {
    int begun = 0;
    void BeginContact(b2Contact*) override { ++begun; }
};

int sensorContacts(b2BodyType typeA, b2BodyType typeB, bool allowSleep, bool teleport) {
    b2World world({0, 0});
    Counter counter;
    world.SetContactListener(&counter);
    b2Body* bodies[2];
    const b2BodyType types[2] = {typeA, typeB};
    for (int i = 0; i < 2; ++i) {
        b2BodyDef def;
        def.type = types[i];
        def.allowSleep = allowSleep;
        def.position = {i == 0 && teleport ? -10.0f : 0.0f, 0};
        bodies[i] = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        fd.density = 1;
        bodies[i]->CreateFixture(&fd);
    }
    for (int i = 0; i < 120; ++i) world.Step(0.02f, 8, 3);  // long enough to fall asleep
    if (teleport) bodies[0]->SetTransform({0, 0}, 0);
    for (int i = 0; i < 3; ++i) world.Step(0.02f, 8, 3);
    return counter.begun;
}

}  // namespace

TEST(Box2dSensorFacts, TwoKinematicBodiesNeverTouch) {
    EXPECT_EQ(sensorContacts(b2_kinematicBody, b2_kinematicBody, true, false), 0);
    EXPECT_EQ(sensorContacts(b2_staticBody, b2_kinematicBody, true, false), 0);
}

TEST(Box2dSensorFacts, AwakeDynamicBodiesMovedBySetTransformTouch) {
    EXPECT_EQ(sensorContacts(b2_dynamicBody, b2_dynamicBody, false, false), 1);
    EXPECT_EQ(sensorContacts(b2_dynamicBody, b2_dynamicBody, false, true), 1);
    EXPECT_EQ(sensorContacts(b2_dynamicBody, b2_staticBody, false, true), 1);
}

TEST(Box2dSensorFacts, SleepingBodiesMovedBySetTransformStaySilentUntilWoken) {
    // SetTransform alone does not wake a sleeping body; its sensor reports nothing.
    EXPECT_EQ(sensorContacts(b2_dynamicBody, b2_staticBody, true, true), 0);
}
