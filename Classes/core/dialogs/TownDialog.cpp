/*
 * Supplies what the town's dialogs share, looking texts up through the delegate and handing them
 * to the general widget helpers. Both `delegate` and `player` have to be set before a dialog
 * builds its contents with these methods.
 */
#include "core/dialogs/TownDialog.h"

#include "core/state/PlayerClass.h"

namespace velkandrum {

// Gives the player's own character and not a copy, so a change made through it changes the game's
// state.
CharObject& TownDialog::character() const {
    return *player->character;
}

void TownDialog::addBuildingTitle(int kind) {
    const HouseObjectOpen* building = player->houses.find(kind);
    addTitle(building ? building->name : "");
}

CaptionButton& TownDialog::addButton(Text caption, Vec2 position, Callback onPress, const ButtonStyle& style) {
    return addCaptionButton(buttons, getText(caption), position, std::move(onPress), style);
}

CaptionButton& TownDialog::addDismissButton(Text caption, Vec2 position, const ButtonStyle& style) {
    return addButton(
        caption, position, [this] { menuCloseCallback(); }, style);
}

ListApp& TownDialog::addList(const ListApp::Layout& layout) {
    ListApp& list = panel.addChild(create<ListApp>(), 10);
    list.setDelegate(*delegate);
    list.setTable(layout);
    return list;
}

}  // namespace velkandrum
