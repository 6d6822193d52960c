#pragma once

#include "core/dialogs/TownDialog.h"

namespace velkandrum {

class WorldObject;

/// The adventure's map. It reports the id of the world chosen, which is one that the player has reached.
class WorldView : public TownDialog {
public:
    WorldView()
        : TownDialog(Code::WorldMap, DialogFrame::large.withPanel("mapworld.png"), {.farewell = farewell::itemView}) {}

private:
    void build() override;
    void beginView();
    void addWorld(const WorldObject& world, int currentWorld);
    void menuWorldCallback(int world);
};

}  // namespace velkandrum
