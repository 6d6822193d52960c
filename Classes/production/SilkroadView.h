#pragma once

#include "production/SlotView.h"

namespace velkandrum {

class ControlObject;

/// The trade road. Each slot fetches a trade good of its own, on a cart that crosses the card as the run goes on.
class SilkroadView : public SlotView {
public:
    SilkroadView();

private:
    void iniView() override;
    void updateUI() override;

    int buildingKind() const override;
    bool lists(const AnimalObjectOpen& slot) const override;
    int unlockPrice(int position) const override;
    Node& decorate(Node& card, const HeroObjectOpen* good) const override;
    void showProgress(Node& cart, float shareLeft) const override;
    void trace(std::string_view line) const override { log::debug(line); }

    /// One for each trade good that is known; its `id` is the good's.
    std::vector<ControlObject*> counters;
};

}  // namespace velkandrum
