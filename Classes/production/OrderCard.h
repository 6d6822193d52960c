#pragma once

#include "core/ActionDelegate.h"
#include "core/widgets/ControlObject.h"

namespace velkandrum {

class PriceTag;
class QuestObjectOpen;

/// A card of the orders board: the kind of its order, the rewards, and a tick while it can be delivered.
/// It is lit while it is pressed or disabled.
class OrderCard : public ControlObject {
public:
    OrderCard(QuestObjectOpen& order, Vec2 position, Handler onPress);

    /// Shows the order as it now is, in the town's words.
    void showOrder(const ActionDelegate& town);
    void setDeliverable(bool isDeliverable);

    QuestObjectOpen& order;

private:
    PriceTag& goldLine;
    PriceTag& experienceLine;
};

}  // namespace velkandrum
