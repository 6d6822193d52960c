/*
 * Builds the shared frame of the top-up dialogs: a scrolling grid of packs beside the VIP panel.
 * The derived class supplies the packs through `addPacks`, which `openlistmap` calls between
 * clearing and finishing the list.
 */
#include "payments/CurrencyDialog.h"

#include "core/FrameNames.h"
#include "core/widgets/Cards.h"
#include "core/widgets/Pictures.h"
#include "payments/PackPictures.h"
#include "payments/VipPanel.h"

namespace velkandrum {
namespace {

constexpr std::size_t cellsPerRow = 3;

}  // namespace

void CurrencyDialog::build() {
    addTitle(Text::TopUp);
    addCloseButton();
    listApp = &addList({.window = {{20, 20}, {490, 375}}, .cell = {490, 170}, .vertical = true});
    vipPanel = &panel.addChild(create<VipPanel>(*delegate, *player, levelSeparator), 100);
    openlistmap();
    open();
}

void CurrencyDialog::openlistmap() {
    listApp->clear();
    // Both vectors point into the cleared list. An empty `cells` also makes the next card start at
    // index 0.
    cells.clear();
    badges.clear();
    addPacks();
    listApp->setPro();
}

AppObject& CurrencyDialog::addCell(int id, int pictureNumber) {
    AppObject& cell = addGridCard(*listApp, cells.size(), cellsPerRow, id);
    addPicture(cell, frames::ofPack(pictureNumber), {75, 90}, {.z = 10});
    addCardButton(cell, *delegate, packCode, Text::TopUp, {75, 5}, 0.8F);
    return *cells.emplace_back(&cell);
}

void CurrencyDialog::addBadge(AppObject& cell, const bool& isDoubled, Vec2 position) {
    // The badge keeps the address of the flag, so the flag has to outlive the dialog's use of it;
    // a copy would miss the later change.
    if (isDoubled) badges.push_back({&addPicture(cell, frames::doubleBadge, position, {.z = 12}), &isDoubled});
}

void CurrencyDialog::showPurchase() {
    for (const Badge& badge : badges) badge.picture->setVisible(*badge.isDoubled);
    vipPanel->updateClaimButton();
}

}  // namespace velkandrum
