/*
 * Takes a network, a PIN and a serial and has the card gateway charge them. `build` makes the
 * widgets that `setValue` later fills with the offer. A press of the top-up button checks both
 * fields, locks the form, shows the spinner and passes through `checkNap` to `ClientExec`, which
 * posts the request. While the form is in the scene, each outcome ends in
 * `onHttpRequestCompleted`, which either reports the value to `naptheDelegate` or shows the
 * refusal and unlocks the form.
 */
#include "payments/OpenGoldNapthe.h"

#include <utility>

#include "core/FrameNames.h"
#include "core/GameplayDelegate.h"
#include "core/Layers.h"
#include "core/Time.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Motions.h"
#include "core/widgets/Pictures.h"
#include "engine/base/Error.h"
#include "engine/system/Services.h"
#include "engine/widgets/TextBox.h"
#include "payments/CardCharge.h"
#include "payments/PackPictures.h"

namespace velkandrum {
namespace {

// Both bounds are inclusive and count bytes, not characters: 3 bytes are refused, 4 and 50
// accepted, 51 refused.
constexpr std::size_t minFieldBytes = 4;
constexpr std::size_t maxFieldBytes = 50;

}  // namespace

void OpenGoldNapthe::build() {
    addTitle(Text::TopUp);
    for (int index = 0; const card::Network& network : card::networks) {
        // Three buttons to a row: indexes 0 to 2 stand at x 80, 207.5 and 335 with y 315, and
        // index 3 starts the next row at x 80, y 250. The position needs the index from 0, so it
        // is worked out before the increment.
        const Vec2 position{80 + 127.5F * static_cast<float>(index % 3), index < 3 ? 315 : 250};
        const int type = ++index;
        typeButtons.add(addImageButton(buttons, {network.frame, network.chosenFrame}, position,
                                       [this, type] { menuTypeCallback(type); }));
    }
    addButton(Text::TopUp, {212.5, 40}, [this] { menuNap1Callback(); }, {.captionScale = 1});
    addCloseButton();
    openList();
    // Choosing the first network here keeps `cardType` at 1 or more, as the lookup in `ClientExec`
    // needs.
    menuTypeCallback(1);
}

void OpenGoldNapthe::openList() {
    tip = &addLabel(panel, "", {212.5, 205}, {.color = colors::magenta});
    pinBox = &addTextBox(getText(Text::CardPin), {212.5, 155});
    serialBox = &addTextBox(getText(Text::CardSerial), {212.5, 100});
    open();
}

// Needs `tip`, so it must run after `build`. An index outside the table throws from `at`.
void OpenGoldNapthe::setValue(int index) {
    const int value = card::values.at(index);
    const bool isDoubled = character().isnap.at(index);

    addPicture(panel, frames::ofPack(index + 1), {120, 375}, {.z = 5});
    addLabel(panel, fmt::sprintf("%dVND", value), {265, 380}, {.scale = 1, .color = colors::green});
    if (isDoubled) addPicture(panel, frames::doubleBadge, {40, 375}, {.z = 15});
    // A doubled pack changes only the unit text; the figure itself stays that of a single one.
    displayTip(fmt::sprintf("%s%d%s%d%s", getText(Text::TopUp), value, getText(Text::TipFor),
                            value / card::valuePerMoney, getText(isDoubled ? Text::TipUnitDoubled : Text::TipUnit)));
}

void OpenGoldNapthe::displayTip(std::string_view text) {
    tip->setText(text);
}

void OpenGoldNapthe::menuTypeCallback(int type) {
    typeButtons.choose(type);
    openNap(type);
}

void OpenGoldNapthe::menuNap1Callback() {
    // The PIN comes first: if both texts have a wrong length, only the PIN is reported and
    // cleared, and the serial stays as typed.
    if (!checkName(pinBox->text())) return refuse(*pinBox, Text::PinLength);
    if (!checkName(serialBox->text())) return refuse(*serialBox, Text::SerialLength);

    setEnable(false);
    // The spinner must exist before `checkNap`, which can fail at once and then runs the
    // completion that removes it.
    spinner = &addPicture(panel, frames::busySign, {212.5, 210}, {.z = layer::busySign});
    // Nothing can be touched until the gateway answers.
    spinner->setModal(true);
    spin(*spinner);
    checkNap(pinBox->text(), serialBox->text());
}

void OpenGoldNapthe::menuNap2Callback() {
    setEnable(false);
    delegate->actionDelegate(Code::SeedList, 1);
}

bool OpenGoldNapthe::checkName(std::string_view text) {
    return text.size() >= minFieldBytes && text.size() <= maxFieldBytes;
}

void OpenGoldNapthe::refuse(TextBox& box, Text reason) {
    delegate->openMessage(getText(reason));
    box.setText("");
}

// The charge

void OpenGoldNapthe::checkNap(const std::string& pin, const std::string& serial) {
    if (!player->gateway) {
        log::warning("No card can be charged: the game was given no gateway settings");
        // An empty response takes the same way as a real answer, so the spinner goes and the form
        // is unlocked.
        return onHttpRequestCompleted({});
    }
    try {
        ClientExec(player->gateway->url, pin, serial);
    } catch (const engine::Error& error) {
        log::error("No card can be charged: %s", error.what());
        onHttpRequestCompleted({});
    }
}

void OpenGoldNapthe::ClientExec(const std::string& url, const std::string& pin, const std::string& serial) {
    log::debug("URL=%s", card::maskedUrl(url));
    const engine::Services& outside = delegate->outside();
    const GatewaySettings& settings = player->gateway.value();
    // Types count from 1 and the table from 0: type 2 takes entry 1.
    const card::Details details{card::networks.at(cardType - 1).name, pin, serial};
    engine::HttpRequest request{url, card::requestBody(settings, details, currentTime(), outside.random),
                                settings.caFile};

    // The answer may outlast the form, the town and even the root, so it holds on to none of them.
    auto onAnswer = [weakForm = weak_from_this(), weakRoot = delegate->root(), settings,
                     details](const engine::HttpResponse& response) {
        log::debug("GET test1: %s", card::masked(response.body, settings, details));
        if (!response.failure.empty()) log::warning("The card gateway gave no answer: %s", response.failure);

        // The locked pointer keeps the form alive during the call. The `return` keeps one answer
        // from being credited twice, by the form and by the root.
        if (const auto form = weakForm.lock(); form && form->isInScene()) {
            return dynamic_cast<OpenGoldNapthe&>(*form).onHttpRequestCompleted(response);
        }
        const std::optional<int> value = card::chargedValue(response.body);
        if (const auto root = weakRoot.lock(); root && value) root->creditCharge(*value);
    };
    outside.http.post(std::move(request), std::move(onAnswer));
}

void OpenGoldNapthe::onHttpRequestCompleted(const engine::HttpResponse& response) {
    // Setting the pointer to null restores its rule that it is set only while a request is
    // pending.
    std::exchange(spinner, nullptr)->removeFromParent();
    // An answer with a body clears both fields, even if it is a refusal. Without a body the typed
    // text stays for another try.
    if (!response.body.empty()) {
        pinBox->setText("");
        serialBox->setText("");
    }
    // `OkNap` may remove this form, as `OpenGold` does, so nothing here may use the form after it.
    if (const std::optional<int> value = card::chargedValue(response.body))
        return naptheDelegate->OkNap(cardType, *value);

    naptheDelegate->OpenMess(card::refusalMessage(response.body));
    setEnable(true);
}

}  // namespace velkandrum
