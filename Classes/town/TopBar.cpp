/*
 * Draws the character's figures along the top of the town and redraws one part on request. The
 * constructor makes each label once, and refresh later writes the current values into the same
 * labels. The bar keeps a reference to the character and no copies, so the character must outlive
 * it, and a changed value shows only after a refresh.
 */
#include "town/TopBar.h"

#include <algorithm>

#include "core/state/CharObject.h"
#include "core/state/Experience.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "core/widgets/RuneClass.h"

namespace velkandrum {
namespace {

constexpr float height = 455;

// The room for the name, between the level badge and the cup.
constexpr float nameLeft = 45;
constexpr float nameRight = 150;

void showCount(Label& counter, int value) {
    counter.setText(std::to_string(value));
    // The scale goes back to half before the fit, so that the squeeze for a long number does not
    // stay on a shorter one.
    counter.setScale(0.5F);
    shrinkToWidth(counter, 76);
}

// More digits get a smaller scale: level 9 is shown at 1, level 10 at 0.8 and level 100 at 0.5.
float levelScale(int level) {
    if (level <= 9) return 1;
    return level <= 99 ? 0.8F : 0.5F;
}

}  // namespace

TopBar::TopBar(const CharObject& character) : character(character) {
    addPicture(*this, "mvlevelct.png", {350, height});
    moneyLabel = &addCounter(frames::ofCurrency(Currency::Money), 400, character.money);
    log::debug("city 4d");
    goldLabel = &addCounter(frames::ofCurrency(Currency::Gold), 570, character.gold);
    cupLabel = &addCounter("mvthecup.png", 230, character.thecup);
    nameLabel = &addLeftLabel(*this, "", {nameLeft, 467}, {.color = Color{255, 114, 0}});
    showName();
    addLevel();
}

Label& TopBar::addCounter(std::string_view icon, float x, int value) {
    addPicture(*this, "mvmoneyct.png", {x, height});
    addPicture(*this, icon, {x - 55, height}, {.scale = 0.72F});
    Label& counter = addNumber(*this, "", {x, height});
    showCount(counter, value);
    return counter;
}

void TopBar::addLevel() {
    constexpr Vec2 barPlace{90, 440};
    experienceBar = &addChild(create<RuneClass>());
    experienceBar->setPro(0, RuneClass::thinBar, {90, 14}, barPlace, RuneClass::Type::FromLeft);
    experienceBar->label = &addNumber(*this, "", barPlace, {.scale = 0.4F});
    levelLabel = &addNumber(*this, "", {25, height}, {.scale = levelScale(character.lv), .color = Color{0, 156, 255}});
    // This fills the bar and both labels, so it has to follow their creation.
    showExperience();
}

void TopBar::showExperience() {
    const int needed = getExp(character.lv);
    levelLabel->setText(std::to_string(character.lv));
    experienceBar->setMax(needed);
    experienceBar->setValue(character.exp);
    // The division drops the fraction: 50 of 120 shows 41%. The needed experience is the divisor
    // and must not be 0.
    experienceBar->label->setText(fmt::sprintf("%d%c", character.exp * 100 / needed, '%'));
}

void TopBar::showName() {
    nameLabel->setText(character.name);
    nameLabel->setScale(0.8F);
    shrinkToWidth(*nameLabel, nameRight - nameLeft);
}

/// A new name stands further in, as far as the room allows.
void TopBar::showNewName() {
    showName();
    const float width = shownWidth(*nameLabel);
    // A text 50 wide shown at 0.8 takes 40, so left is 70 + 5 = 75, well short of the limit of
    // 110. One 100 wide takes 80: left would be 80, but the limit of 150 - 80 puts it at 70.
    const float left = 70 + (nameLabel->contentSize().width - width) / 2;
    nameLabel->setX(std::min(left, nameRight - width));
}

void TopBar::refresh(TopBarPart part) {
    switch (part) {
        case TopBarPart::Balances:
            showCount(*moneyLabel, character.money);
            showCount(*goldLabel, character.gold);
            break;
        case TopBarPart::Level: showExperience(); break;
        case TopBarPart::Name: showNewName(); break;
        case TopBarPart::Cups: showCount(*cupLabel, character.thecup); break;
        // The bar shows nothing for this part, so there is nothing to redraw.
        case TopBarPart::Vip: break;
    }
}

}  // namespace velkandrum
