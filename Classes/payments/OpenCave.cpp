/*
 * Sells random finds of gold and gives one free draw per interval. The three kinds of purchase
 * differ just in price and number of draws, and all go through `receiveBuySilver`, which checks
 * the balance, pays, draws, lists and saves. A tick each second updates the countdown and the
 * caption of the button for one draw, while the press itself asks the clock again.
 */
#include "payments/OpenCave.h"

#include "core/Diagnostics.h"
#include "core/Time.h"
#include "core/state/CharObject.h"
#include "core/widgets/AmountLine.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"
#include "engine/system/Services.h"

namespace velkandrum {
namespace {

constexpr UnixTime freeDrawInterval = 1800;

struct Find {
    int gold;
    Color color;
};

const Find& drawFind(engine::Random& random) {
    // One random index picks the row, so gold and colour go together: index 0 is 2000 in amber,
    // index 1 is 500 in the default colour.
    static constexpr std::array<Find, 3> finds{{{2000, colors::amber}, {500, {}}, {1000, colors::magenta}}};
    return finds[random.index(finds.size())];
}

}  // namespace

void OpenCave::build() {
    logMarks({"---hd 1--", "---hd 2--", "---hd 3--"});
    addTitle(Text::Cave);
    addLabel(panel, getText(Text::CaveNote), {350, 145}, {.color = colors::red});
    addPicture(panel, "mvruouct.png", {170, 260});

    oneDrawButton = &addOffer(oneDraw, Text::DrawOnce, 280, [this] { menuHero1Callback(); });
    addOffer(tenDraws, Text::DrawTen, 420, [this] { menuHero1_10Callback(); });
    addCloseButton();
    countdown = &addLabel(panel, "", {280, 30}, {.color = colors::red, .z = 600});
    showCountdown();

    listApp =
        &addList({.window = {{290, 180}, {380, 185}}, .cell = {380, 40}, .vertical = true, .listId = Code::CaveList});
    schedule(1, [this] { updateSecond(); });
    open();
}

CaptionButton& OpenCave::addOffer(Purchase purchase, Text caption, float x, Callback onPress) {
    AmountLine price(addLabel(panel, "", {x, 120}), frames::ofCurrency(Currency::Money), 115);
    price.show(std::to_string(purchase.price));
    return addButton(caption, {x, 70}, std::move(onPress));
}

bool OpenCave::isFreeDrawDue() const {
    return currentTime() >= character().timebuysilver;
}

void OpenCave::showCountdown() {
    const UnixTime seconds = secondsLeft(character().timebuysilver, currentTime());
    // Once the draw is due the label is blank, and the green caption set in `updateSecond` takes
    // over.
    countdown->setText(seconds > 0 ? longCountdownText(seconds) : "");
}

void OpenCave::updateSecond() {
    showCountdown();
    const bool isFree = isFreeDrawDue();
    oneDrawButton->setCaption(getText(isFree ? Text::Free : Text::DrawOnce), isFree ? colors::green : Color{});
}

void OpenCave::menuHero1Callback() {
    oneDrawButton->setCaption(getText(Text::DrawOnce));
    // Decided by the clock and not by the caption, which can lag behind by up to a tick.
    if (!isFreeDrawDue()) return receiveBuySilver(oneDraw);

    // Set before the purchase, so that the save at its end includes it. The wait runs from the
    // press: a draw at 10,000 makes the next one due at 11,800, however long the last had been
    // waiting.
    character().timebuysilver = currentTime() + freeDrawInterval;
    receiveBuySilver(freeDraw);
}

void OpenCave::menuHero1_10Callback() {
    receiveBuySilver(tenDraws);
}

void OpenCave::receiveBuySilver(Purchase purchase) {
    // Comes before any change, so a refused purchase leaves the balance and the listed finds as
    // they were.
    if (!character().canAfford(Currency::Money, purchase.price)) {
        return delegate->viewDialog(Question::Notice, 0, getText(Text::NotEnough), false);
    }
    countdown->setText("");
    character().pay(Currency::Money, purchase.price);

    // The list shows the finds of one purchase, so the previous ones go first.
    listApp->clear();
    for (int draw = 0; draw < purchase.draws; ++draw) {
        const Find& find = drawFind(delegate->outside().random);
        character().earn(Currency::Gold, find.gold);
        openGold(find.gold, find.color);
    }
    listApp->setPro();

    // Refreshed and saved once after the loop, so ten draws cost one save and not ten.
    delegate->refresh(TopBarPart::Balances);
    delegate->save({Code::SaveCharacters});
}

void OpenCave::openGold(int amount, Color color) {
    AppObject& row = listApp->addRow(amount, "mvlistinfo.png");
    addLeftLabel(row, getText(Text::Collect), {20, 20}, {.color = color});
    addLabel(row, std::to_string(amount), {320, 20}, {.color = color, .align = Align::Right});
    addPicture(row, frames::ofCurrency(Currency::Gold), {350, 15}, {.scale = 0.5F});
}

}  // namespace velkandrum
