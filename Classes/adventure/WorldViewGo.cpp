/*
 * Shows one world as a row of stage buttons with their stars and a row of reward slots. build adds
 * just the title and the close button; the rest needs the world's id, so openWorld makes it and
 * opens the dialog last. displayTip writes to the heading made there and so has to come after
 * openWorld. Choosing a stage reports its number.
 */
#include "adventure/WorldViewGo.h"

#include "adventure/Stages.h"
#include "core/Figures.h"
#include "core/FrameNames.h"
#include "core/state/PlayerClass.h"
#include "core/widgets/ItemSlot.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

void WorldViewGo::build() {
    addTitle(Text::World);
    addCloseButton();
}

void WorldViewGo::openWorld(int id) {
    heading =
        &addLeftLabel(panel, fmt::sprintf("%s %d", getText(Text::World), id), {40, 170}, {.color = colors::magenta});
    addLeftLabel(panel, getText(Text::Rewards), {40, 378});
    addLeftLabel(panel, getText(Text::WorldRule1), {40, 280});
    addLeftLabel(panel, getText(Text::WorldRule2), {40, 250});
    addLeftLabel(panel, getText(Text::WorldRule3), {40, 220});

    const WorldObject* world = getVuotaiById(*player, id);
    for (int place = 0; place < stagesPerWorld; ++place) {
        // World 2 starts at stage (2 - 1) * 5 + 1 = 6, so its buttons are stages 6 to 10, at x 58,
        // 133, 208, 283 and 358.
        addStage(firstStageOf(id) + place, world ? world->star[place] : 0, static_cast<float>(75 * place + 58));
        ItemSlot& reward = addItemSlot(buttons, {65 * place + 77, 330}, *delegate);
        if (world) reward.show(player->getItemOpenById(world->it[place]));
    }
    open();
}

void WorldViewGo::addStage(int stage, int stars, float x) {
    constexpr std::string_view lockedFrame = "mvattacklv1_dis.png";
    const bool isCurrent = stage == character().vuotaiid;

    MenuItem& button = addImageButton(buttons, {isCurrent ? frames::currentStage : "mvattacklv2.png", lockedFrame},
                                      {x, 115}, [this, stage] { menuGoCallback(stage); });
    button.setSelectedFrame(lockedFrame);
    button.setEnabled(stage <= character().vuotaiid);
    addPicture(button, frames::ofCompanion(stars), {35, 40});
    addNumber(button, stage, {35, 82}, {.scale = 0.8F});
    if (isCurrent) addGlow(panel, {x, 138}, 0.65F, 300);
}

}  // namespace velkandrum
