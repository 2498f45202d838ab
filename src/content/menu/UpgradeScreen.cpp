/*
 * Builds the upgrade shop as a hidden screen over the home page: a header with the wallet, four
 * pages of cards turned by two arrows, the choice of ship and a message panel. Small helpers make
 * a card, its detail line, its level cells and its buy button, and the page functions combine
 * them. Price labels, cells and pages are stored in the menu component, which the buttons call by
 * operation name. Some of its lists are filled by position, so the order of building is part of
 * the contract.
 */
#include "content/menu/UpgradeScreen.h"

#include <string>

#include "content/art/GameArt.h"
#include "content/menu/MenuAnimations.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuUi.h"
#include "menu/mainManu.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "services/rewardedAdHook.h"
#include "wiring/Names.h"

using engine::GameObject;
using engine::World;
using namespace menu_layout;
using namespace menu_ui;

namespace {

// ---- a shop card: icon, name, one line of detail and a buy button with its price

GameObject& card(World& w, GameObject& page, float y, const std::string& icon, const std::string& name) {
    // The visible name doubles as the object's name, as in "batteryCard".
    GameObject& c = element(w, name + "Card", page, {kCanvasWidth / 2, y}, kShopCard);
    // The card's background lets touches through; its buy button is the part that reacts.
    c.addComponent<engine::Image>(engine::SpriteRegistry::get("menuShopCard")).setRaycastTarget(false);
    picture(w, "icon", c, kShopIconCentre, {kShopIcon, kShopIcon}, icon).setPreserveAspect(true);
    auto& title = text(w, "title", c, kShopTitleCentre, kShopTitleSize, name, kShopTitleFont, kTextColor);
    title.setAlignment(engine::Text::Align::Left);
    title.setBold(true);
    return c;
}

// The shift moves the left edge alone: the centre moves by half of it and the width shrinks by all
// of it. A line centred at 500 and 600 wide spans 200 to 800; with a shift of 100 it is centred at
// 550 and 500 wide, from 300 to 800.
engine::Text& detail(World& w, GameObject& c, const std::string& words, float xShift = 0) {
    // A line moved right (after the battery count) ends where the others end.
    auto& t = text(w, "detail", c, {kShopLineCentre.x + xShift / 2, kShopLineCentre.y},
                   {kShopLineSize.x - xShift, kShopLineSize.y}, words, kCaptionFont, kDimText);
    t.setAlignment(engine::Text::Align::Left);
    return t;
}

// Returns the label rather than the button, because the price text is what the menu keeps and can
// rewrite. The price must not be empty, or the button would have no label to return.
engine::Text& buy(World& w, GameObject& c, mainManu& m, const std::string& operation, engine::OpArg arg,
                  const std::string& price) {
    auto& b = button(w, "buyButton", c, kBuyCentre, kBuyChip, "menuChipGold", &m, operation, std::move(arg), price,
                     kBodyFont);
    return labelOf(b);
}

// A progress bar: one cell per level, lit by the shop as levels are bought.
template <size_t N>
void cells(World& w, GameObject& c, std::array<mainManu::Picture, N>& bar) {
    // The count comes from the menu's own array, so a bar with more levels needs a longer array
    // and no change here. Cell k stands k steps right of the first.
    for (size_t k = 0; k < N; ++k)
        bar[k] = &picture(w, "cell" + std::to_string(k), c, {kCellsFirstX + kCellsStep * static_cast<float>(k), kShopLineCentre.y},
                          kCell, "menuCell", kEmptyCell);
}

// Each page has an animator of its own, so one can slide out while another slides in. The number
// is used in the object's name alone.
GameObject& page(World& w, GameObject& area, int number, const std::string& title) {
    GameObject& p = stretched(w, "page" + std::to_string(number), area);
    p.addComponent<engine::Animator>(menu_animations::upgradePage());
    text(w, "pageTitle", p, {kCanvasWidth / 2, kPageTitleY}, {800, 80}, title, kCardTitleFont, kTitleColor).setBold(true);
    return p;
}

// Entries 0 and 1 of powerUpgradeText are the battery and the fire rate; slow motion is added
// after them by the next page. Swapping cards or pages would put prices on the wrong buttons.
void batteriesAndFireRate(World& w, GameObject& p, mainManu& m) {
    GameObject& battery = card(w, p, kCardRowY2[0], "buttonBattery", "battery");
    // The count takes the left end of the detail line, and the detail text is shifted right to
    // make room for it.
    auto& held = text(w, "held", battery, {kShopLineCentre.x - 160, kShopLineCentre.y}, {120, 70}, "1X", kBodyFont, kGold);
    held.setAlignment(engine::Text::Align::Left);
    held.setBold(true);
    m.batteryNo = &held;
    detail(w, battery, "revives your ship", 100);
    // The price charged and the price shown come from the same constant, so they cannot drift
    // apart. The other cards show a literal and pass no price to their operation.
    m.powerUpgradeText.push_back(&buy(w, battery, m, ops::batteryBuyButton, kBatteryPrice, std::to_string(kBatteryPrice)));

    GameObject& fire = card(w, p, kCardRowY2[1], "buttonFire", "fire rate");
    cells(w, fire, m.fireRate_PB_Image);
    m.powerUpgradeText.push_back(&buy(w, fire, m, ops::fireRateUpgradeButton, {}, "499"));
}

void slowMotionAndSpeed(World& w, GameObject& p, mainManu& m) {
    GameObject& slow = card(w, p, kCardRowY2[0], "buttonSlowMotion", "slow motion");
    cells(w, slow, m.SlowMo_PB_Image);
    // Becomes entry 2 of the list, which holds because pages() builds the battery page first.
    m.powerUpgradeText.push_back(&buy(w, slow, m, ops::slowMoUpgradeButton, {}, "499"));

    GameObject& speed = card(w, p, kCardRowY2[1], "blueBody3", "ship speed");
    cells(w, speed, m.playerSpeedBar);
    // Ship speed has a field of its own and is not part of the list above.
    m.speedTextForUnlock = &buy(w, speed, m, ops::speed, {}, "2999");
}

void powers(World& w, GameObject& p, mainManu& m) {
    GameObject& meteor = card(w, p, kCardRowY2[0], "buttonMeteor", "meteor shower");
    detail(w, meteor, "a new power in the drops");
    m.meteorTextForUnlock = &buy(w, meteor, m, ops::meteorUnlock, {}, "19999");

    GameObject& luck = card(w, p, kCardRowY2[1], "menuFeather", "luck");
    detail(w, luck, "hold $29999: drops come sooner");
    m.luckTextForUnlock = &buy(w, luck, m, ops::luck, {}, "29999");
}

// The three cards differ in data alone, so a table drives them. The last member says which label
// field of the menu a card fills, as a pointer to member.
void bossPowers(World& w, GameObject& p, mainManu& m) {
    struct Power {
        const char* icon;
        const char* name;
        const char* how;
        mainManu::Label mainManu::*label;
    };
    const Power list[3] = {{"buttonShield", "shield", "beat the first boss", &mainManu::shildTextForUnlock},
                           {"buttonBomb", "bomb", "beat the second boss", &mainManu::bombTextForUnlock},
                           {"buttonLaser", "laser", "beat the third boss", &mainManu::lazerTextForUnlock}};
    for (int i = 0; i < 3; ++i) {
        GameObject& c = card(w, p, kCardRowY3[i], list[i].icon, list[i].name);
        detail(w, c, list[i].how);
        // Reads as m.*(list[i].label), since the index and the dot bind tighter. The argument
        // counts from 1: shield passes 1, bomb 2 and laser 3. These are won and not bought, so the
        // price reads "locked".
        m.*list[i].label = &buy(w, c, m, ops::threePowerCondition, i + 1, "locked");
    }
}

void header(World& w, GameObject& screen, mainManu& m) {
    button(w, "backButton", screen, kUpgradeBackCentre, {kHeaderButton, kHeaderButton}, "buttonBack", &m, ops::upgradeBack);
    text(w, "title", screen, kUpgradeTitleCentre, {600, 100}, "UPGRADES", kHeadingFont, kTitleColor).setBold(true);
    auto& wallet = text(w, "wallet", screen, kWalletCentre, {600, 80}, "$ 0", kButtonFont, kGold);
    wallet.setBold(true);
    m.kill = &wallet;

    // The hook sits on an object of its own that is awake from the start: the screen opens
    // by asking it for an advertisement.
    auto& hook = w.create("rewardedAds").addComponent<rewardedAdHook>();
    // Made without a target, then bound to the hook below; the hook is not part of the screen, so
    // hiding the screen leaves it active.
    auto& ad = button(w, "rewardedAdButton", screen, kAdButtonCentre, {kHeaderButton, kHeaderButton}, "menuAd", nullptr, "");
    // An advertisement can end long after this function has returned, so the callback holds a Ref
    // to the menu and does nothing when that is empty.
    hook.tellPlayer = [shop = engine::Ref<mainManu>(&m)](const std::string& message, bool paid) {
        if (shop) shop->rewardedAdOutcome(message, paid);
    };
    ad.bind(&hook, ops::ShowAd);
    m._rewardedAds = &hook;
    text(w, "adCaption", screen, kAdCaptionCentre, {200, 50}, "+$249", kCaptionFont, kGold);
}

void pages(World& w, GameObject& screen, mainManu& m) {
    GameObject& area = element(w, "pages", screen, kPagesCentre, kPagesSize);
    area.addComponent<engine::Mask>();   // a page sliding out is cut off at the edges
    // The page numbers count from 1 in the names and from 0 in this array and in pageGO.
    GameObject* built[4] = {&page(w, area, 1, "power up"), &page(w, area, 2, "fly faster, longer"),
                            &page(w, area, 3, "new powers"), &page(w, area, 4, "boss powers")};
    // This must come before slowMotionAndSpeed(), because both append to the same list of price
    // labels.
    batteriesAndFireRate(w, *built[0], m);
    slowMotionAndSpeed(w, *built[1], m);
    powers(w, *built[2], m);
    bossPowers(w, *built[3], m);
    for (int k = 0; k < 4; ++k) {
        m.pageGO[static_cast<size_t>(k)] = built[k];
        // The first page is the one seen when the shop opens.
        if (k > 0) built[k]->setActive(false);
    }

    // The arrows hang on the screen and not inside the masked area, so they stay in place while
    // pages slide and are not cut off.
    m.preArrow = &button(w, "preArrow", screen, {kArrowX[0], kArrowY}, {kArrowSize, kArrowSize}, "menuArrowPrev", &m,
                         ops::upgradePagePreAnimation)
                      .gameObject();
    m.nextArrow = &button(w, "nextArrow", screen, {kArrowX[1], kArrowY}, {kArrowSize, kArrowSize}, "menuArrowNext", &m,
                          ops::upgradePageNextAnimation)
                       .gameObject();
}

// Index k ties a ship together: its price, position, colour, label field and the argument its
// button passes. The lists must stay in the same order.
void shipSelection(World& w, GameObject& screen, mainManu& m) {
    GameObject& block = stretched(w, "playerChoose", screen);
    text(w, "caption", block, kShipsCaptionCentre, {800, 70}, "your ship", kCardTitleFont, kTitleColor).setBold(true);
    const char* prices[4] = {"free", "999", "5999", "9999"};
    for (size_t k = 0; k < 4; ++k) {
        auto& b = button(w, "ship" + std::to_string(k), block, {kShipX[k], kShipY}, {kShipFrame, kShipFrame}, "menuShipFrame",
                         &m, ops::playerSelection, static_cast<int>(k));
        const Vec2 middle{kShipFrame / 2, kShipFrame / 2};
        // The sprite name is the colour plus "Body3", so the colour "blue" gives "blueBody3", the
        // picture the speed card uses too.
        picture(w, "ship", b.gameObject(), middle, {kShipPicture, kShipPicture}, art::shipColours()[k] + "Body3")
            .setPreserveAspect(true);
        // The label is a child of the block and not of the button, so labelOf() does not find it;
        // the menu reaches it through its own array.
        auto& label = text(w, "label" + std::to_string(k), block, {kShipX[k], kShipLabelY}, {240, 60}, prices[k],
                           kBodyFont, kLockedPrice);
        label.setBold(true);
        m.playerSelectionText[k] = &label;
    }
    m.playerChoose = &block;
    block.setActive(false);
}

// An initially empty message that lets touches through to the shop under it. The animator sits on
// the panel and moves the child named "text", so that name must match the one given to the
// animation.
void messagePanel(World& w, GameObject& screen, mainManu& m) {
    GameObject& panel = element(w, "killNeedPanel", screen, kMessageCentre, kMessageSize);
    panel.addComponent<engine::Image>(engine::SpriteRegistry::get("menuToast")).setRaycastTarget(false);
    auto& t = stretched(w, "text", panel).addComponent<engine::Text>("", kButtonFont, kTextColor);
    t.setAlignment(engine::Text::Align::Center);
    t.setBold(true);
    panel.addComponent<engine::Animator>(menu_animations::messagePanel("text"));
    m.killNeedPanel = &panel;
    panel.setActive(false);
}

}  // namespace

// Builds the screen under `parent` and returns it switched off. The object's name is part of the
// agreement with the home page's animator, which looks for "upgradeScreen" under the same parent.
GameObject& buildUpgradeScreen(World& w, GameObject& parent, mainManu& m) {
    GameObject& screen = stretched(w, "upgradeScreen", parent);
    screen.addComponent<engine::Image>(nullptr, kScreenColor);   // covers and shields the home page
    // Everything but the backdrop shakes when a shop button is pressed.
    GameObject& content = stretched(w, "content", screen);
    // Set on the content and not on the screen, so the backdrop stays still and no edge of the
    // home page shows during a shake.
    m.UIShakeAnimtor = &content.addComponent<engine::Animator>(menu_animations::shake());
    header(w, content, m);
    pages(w, content, m);
    shipSelection(w, content, m);
    // Comes last among the content's children, so that a message belongs above the pages and the
    // ships.
    messagePanel(w, content, m);
    screen.setActive(false);
    return screen;
}
