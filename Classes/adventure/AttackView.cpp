/*
 * Draws a rival and the stakes of a duel into the character's record, and shows that record in a
 * dialog. `beginLoad` is the one way to a new rival: it sets the deadline, draws, asks for a save
 * and has `updateView` fill the labels again. The one-second tick calls it when the time is up,
 * and a confirmed purchase calls it early. The labels have to exist before either can run, so
 * `build` creates them before its first update.
 */
#include "adventure/AttackView.h"

#include <algorithm>

#include "adventure/Medals.h"
#include "adventure/NumberBadge.h"
#include "core/Figures.h"
#include "core/NamePool.h"
#include "core/Time.h"
#include "core/dialogs/Refresh.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Pictures.h"
#include "engine/system/Services.h"

namespace velkandrum {
namespace {

constexpr UnixTime rivalInterval = 180;
constexpr int leastRivalLevel = 3;
constexpr int leastRivalCups = 50;
constexpr std::string_view rivalFigure = "Pet_053";

/// From `start` to `start + range`, cut to a whole number. The range may be negative.
int drawFrom(int start, int range, engine::Random& random) {
    // The cast drops the fraction: start 5, range 10 and a draw of 0.57 make 10.7, which gives 10.
    return static_cast<int>(static_cast<float>(start) + static_cast<float>(range) * random.uniform());
}

int cupsPerLevel(int level) {
    if (level < 5) return 5;
    if (level < 10) return 20;
    if (level < 20) return 35;
    if (level < 30) return 50;
    if (level < 40) return 60;
    return 70;
}

// The rival's level starts from five above the character's and the draw lowers it. For a level 10
// character and two draws of 0.5, it is 15 - 5 = 10, the rate is 35, and the cups are 35 * 11 - 35
// = 350. The two minimums keep a beginner's rival from falling below level 3 or 50 cups.
void inventRival(CharObject& character, engine::Random& random) {
    const int level = std::max(drawFrom(character.lv + 5, -10, random), leastRivalLevel);
    const int rate = cupsPerLevel(level);
    character.attacklv = level;
    character.attackcup = std::max(drawFrom(rate * (level + 1), -2 * rate, random), leastRivalCups);
}

}  // namespace

void drawRival(PlayerClass& player, engine::Random& random) {
    CharObject& character = *player.character;
    NamePool names;
    names.addNameId(player.names.size());
    character.attackid = names.getNameId(random);

    const auto row = std::ranges::find(player.ranking, character.attackid, &RankObject::id);
    if (row == player.ranking.end()) {
        inventRival(character, random);
    } else {
        character.attacklv = (*row)->lv;
        character.attackcup = (*row)->cup;
    }

    // The rival's cups must be set by now, since they cap what a win can bring: a draw of 12
    // against a rival with 8 cups gives 8.
    character.attackwincup = std::min(drawFrom(5, 10, random), character.attackcup);
    character.attackgold = drawFrom(200, 800, random);
    // The character stakes no more cups than it owns, so with none a loss costs nothing.
    character.attacklosecup = std::min(drawFrom(5, 10, random), character.thecup);
}

void AttackView::build() {
    addPicture(panel, "formviewct.png", {490, 234});
    addTitle(Text::Duel);
    addRefreshButton();
    addButton(Text::Attack, {610, 40}, [this] { menuAttackCallback(); });
    addCloseButton();
    // Sets the label pointers, which are null until here and which `updateView` follows unchecked.
    iniView();

    countdown = &addLeftLabel(panel, "", {40, 40}, {.color = colors::red});
    // If the deadline has already passed, this draws a new rival before the dialog opens.
    updateSecond();
    // While the old rival still stands, `updateSecond` writes only the countdown, so the card has
    // to be filled here.
    updateView();
    schedule(1, [this] { updateSecond(); });
    open();
}

void AttackView::addRefreshButton() {
    const Label& price = addLabel(panel, std::to_string(refreshPrice), {470, 65}, {.z = 600});
    // Half the price's width is added so that the icon stays clear of a longer number: a width of
    // 40 puts it at x 510.
    addPicture(panel, frames::ofCurrency(Currency::Money), {490 + shownWidth(price) / 2, 60},
               {.scale = 0.5F, .z = 600});
    addLabel(addCaptionButton(buttons, "", {480, 40}, [this] { menuRefreshCallback(); }), getText(Text::Refresh),
             {60, 25});
}

void AttackView::iniView() {
    addRival();
    addLeftLabel(panel, getText(Text::DuelRule1), {320, 385});
    addLeftLabel(panel, getText(Text::DuelRule2), {320, 355});
    addLeftLabel(panel, getText(Text::DuelRule3), {320, 325});
    addPicture(panel, "mvline.png", {490, 295});

    addLeftLabel(panel, getText(Text::IfYouWin), {440, 270});
    winCups = &addAmount("mvthecup.png", {460, 230}, colors::green);
    gold = &addAmount(frames::ofCurrency(Currency::Gold), {460, 190});
    addLeftLabel(panel, getText(Text::IfYouLose), {440, 160});
    loseCups = &addAmount("mvthecup.png", {460, 120}, colors::red);
}

void AttackView::addRival() {
    loadFigure("monter", rivalFigure);
    Figure& figure = panel.addChild(create<Figure>(rivalFigure));
    figure.setPosition({150, 230});
    figure.play(0, engine::Looping::ForEver);

    level = &panel.addChild(create<NumberBadge>(Vec2{55, 150}));
    cups = &addAmount("mvthecup.png", {120, 170});
    rivalMedal = &addPicture(panel, medal::frameOf(1), {360, 190});
}

Label& AttackView::addAmount(std::string_view frame, Vec2 position, Color color) {
    addPicture(panel, frame, position);
    return addNumber(panel, "", position + Vec2{30, 0}, {.scale = 0.8F, .color = color, .align = Align::Left});
}

void AttackView::updateView() {
    const CharObject& duel = character();
    level->show(duel.attacklv);
    cups->setText(std::to_string(duel.attackcup));
    // 520 cups give 520 / 250 + 1 = 3, the third medal.
    rivalMedal->setFrame(medal::frameOf(medal::tierOf(duel.attackcup)));
    winCups->setText(fmt::sprintf("+%d", duel.attackwincup));
    gold->setText(std::to_string(duel.attackgold));
    loseCups->setText(fmt::sprintf("-%d", duel.attacklosecup));
}

void AttackView::updateSecond() {
    const UnixTime seconds = secondsLeft(character().timeattack, currentTime());
    countdown->setText(refreshCountdown(*delegate, seconds));
    // `applyDuelResult` sets the deadline to 0, so a finished duel also leads here.
    if (seconds == 0) beginLoad();
}

void AttackView::beginLoad() {
    // Without a new deadline the next tick would find the time up again and draw once more. It is
    // set before the save, which then covers it together with the rival.
    character().timeattack = currentTime() + rivalInterval;
    drawRival(*player, delegate->outside().random);
    delegate->save({Code::SaveCharacters});
    updateView();
}

void AttackView::menuRefreshCallback() {
    // The buttons stay off while the question is open; `sendRefreshOk` turns them on again.
    setEnable(false);
    askForRefresh(*delegate, Question::NewRival, character());
}

void AttackView::sendRefreshOk() {
    // Paying comes first, so that the save in `beginLoad` follows both the payment and the draw.
    payForRefresh(*delegate, character());
    beginLoad();
    setEnable(true);
}

void AttackView::menuAttackCallback() {
    setEnable(false);
    report(1);
}

}  // namespace velkandrum
