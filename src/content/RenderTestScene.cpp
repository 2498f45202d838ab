/*
 * Builds the test scene in two halves after registering the art: a world with camera, sprites and
 * particles, and a canvas with label, bar, mask and radial fill. Both halves fetch sprites by name
 * from the registry, so the art has to be registered first. Positions, sizes and colours that the
 * header names come from there, and changing them moves the pixels the frame tests look at.
 */
#include "content/RenderTestScene.h"

#include "content/art/GameArt.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/Painter.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "wiring/Names.h"

using namespace engine;
using namespace renderTest;

namespace {
// Back to front: the snow, then birds and ships, then the sparks.
constexpr int kBackLayer = -100, kActorLayer = 0, kEffectLayer = 10;

// Registered on the first call and fetched by name afterwards, so building the scene again does
// not add the tile twice. It is plain white, which lets a tint show as its own colour.
engine::Sprite testTile() {
    if (SpriteRegistry::has("renderTestTile")) return SpriteRegistry::get("renderTestTile");
    return SpriteRegistry::add("renderTestTile", 64, 64, kTileSize,
                               [](Painter& p) { p.fill(Shape::box({0, 0}, {50, 50}), Color::white()); });
}

// The sprite name must already be in the registry when this is called.
GameObject& spriteAt(World& w, const std::string& name, const std::string& sprite, Vec3 at, int layer) {
    GameObject& o = w.create(name);
    o.transform().setPosition(at);
    o.addComponent<SpriteRenderer>(SpriteRegistry::get(sprite)).setSorting(layer);
    return o;
}

// Places the centre from the parent's bottom-left corner. Only x and y of it are used.
RectTransform& uiRect(World& w, const std::string& name, GameObject& parent, Vec3 centre, float width, float height) {
    GameObject& o = w.create(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.place({0, 0}, {centre.x, centre.y}, {width, height});
    return rt;
}

void buildWorld(World& w) {
    GameObject& cam = w.create("Main Camera");
    cam.setTag(tags::MainCamera);
    auto& camera = cam.addComponent<Camera>();
    camera.setOrthographicSize(kCameraSize);
    camera.setBackgroundColor(kBackground);
    cam.addComponent<CameraShake>();

    GameObject& tinted = w.create("tintedTile");
    tinted.transform().setPosition(kTintedTile);
    tinted.addComponent<SpriteRenderer>(testTile()).setColor(kTileTint);
    GameObject& turned = w.create("turnedTile");
    turned.transform().setPosition(kTurnedTile);
    turned.transform().setLocalEulerAngles({0, 0, 45});
    turned.addComponent<SpriteRenderer>(testTile());

    // A quarter of full opacity keeps the snow faint over the background colour.
    spriteAt(w, "snow", "bgSnow", {0, 0, 0}, kBackLayer).getComponent<SpriteRenderer>()->setColor({1, 1, 1, 0.25f});
    const char* birds[] = {"E1", "E3", "E5", "E8", "E10"};
    // The birds stand 1.1 apart and centred: x runs -2.2, -1.1, 0, 1.1, 2.2.
    for (int i = 0; i < 5; ++i) spriteAt(w, birds[i], birds[i], {-2.2f + i * 1.1f, 2.4f, 0}, kActorLayer);
    GameObject& ship = spriteAt(w, "ship", "blueBody3", {-1.2f, -1.6f, 0}, kActorLayer);
    // One layer above the ship, so that the ship's body does not cover it.
    spriteAt(w, "nosal", "blueNosal3", {-1.2f, -1.5f, 0}, kActorLayer + 1).setParent(&ship);
    spriteAt(w, "damagedShip", "greenBody1", {1.2f, -1.6f, 0}, kActorLayer);

    ParticleSettings sparks;
    sparks.sprite = SpriteRegistry::get("particleSpark");
    sparks.burst = 40;
    sparks.speed = {0.5f, 2.0f};
    // Each spark lives at least five seconds, so the burst is still in the picture for a while
    // after the scene opens.
    sparks.lifetime = {5, 6};
    sparks.size = {0.15f, 0.3f};
    sparks.startColor = {1, 0.85f, 0.3f, 1};
    sparks.endColor = {1, 0.4f, 0.1f, 0.6f};
    sparks.playOnEnable = true;
    sparks.sortingLayer = kEffectLayer;
    GameObject& burst = w.create("sparks");
    burst.transform().setPosition({0, 0.2f, 0});
    burst.addComponent<ParticleEffect>(sparks);
}

void buildCanvas(World& w) {
    GameObject& root = w.create("Canvas");
    root.addComponent<Canvas>(kCanvasWidth, kCanvasHeight);
    const Color black = Color::black();

    auto& label = uiRect(w, "label", root, kLabelCentre, kLabelWidth, kLabelHeight);
    label.gameObject().addComponent<Text>("featherstorm", kLabelFontSize, Color::white()).setBold(true);

    // The extra 40 leaves a black margin of 20 on each side of the bar. The panel is made before
    // the bar because it has to lie behind it.
    uiRect(w, "barPanel", root, kBarCentre, kBarWidth + 40, kBarHeight + 40).gameObject().addComponent<Image>(nullptr, black);
    auto& bar = uiRect(w, "bar", root, kBarCentre, kBarWidth, kBarHeight).gameObject().addComponent<Image>(nullptr, kBarColor);
    bar.setFillMethod(Image::Fill::Horizontal);
    // The bar spans x 140 to 940, so the edge between green and black falls at 540.
    bar.setFillAmount(0.5f);

    uiRect(w, "maskPanel", root, kMaskCentre, kMaskSize + 40, kMaskSize + 40).gameObject().addComponent<Image>(nullptr, black);
    auto& mask = uiRect(w, "mask", root, kMaskCentre, kMaskSize, kMaskSize);
    // The mask covers y 100 to 400. A top padding of 150 cuts off its upper half, so its children
    // show only from 100 to 250.
    mask.gameObject().addComponent<Mask>().setPadding({0, 0, 0, kMaskTopPadding});
    // Both images must be children of the mask object to be clipped by it. The icon comes second,
    // to lie over the flat colour.
    GameObject& masked = w.create("masked", &mask.gameObject());
    masked.addComponent<RectTransform>().stretch();
    masked.addComponent<Image>(nullptr, kMaskedColor);
    GameObject& icon = w.create("maskedIcon", &mask.gameObject());
    icon.addComponent<RectTransform>().stretch(30);
    icon.addComponent<Image>(SpriteRegistry::get("buttonSlowMotion"));

    uiRect(w, "radialPanel", root, kRadialCentre, kRadialSize + 40, kRadialSize + 40).gameObject().addComponent<Image>(nullptr, black);
    auto& radial = uiRect(w, "radial", root, kRadialCentre, kRadialSize, kRadialSize)
                       .gameObject()
                       .addComponent<Image>(SpriteRegistry::get("buttonFire"));
    radial.setFillMethod(Image::Fill::Radial);
    // Three quarters are drawn, and the black panel shows through the remaining quarter.
    radial.setFillAmount(kRadialFill);
}
}  // namespace

void buildRenderTestScene(World& w) {
    registerGameArt();
    buildWorld(w);
    buildCanvas(w);
}
