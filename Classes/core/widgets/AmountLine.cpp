#include "core/widgets/AmountLine.h"

#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

AmountLine::AmountLine(Label& label, std::string_view iconFrame, float iconY)
    : label(label), icon(addPicture(*label.parent(), iconFrame, {0, iconY}, {.scale = 0.5F, .z = 15})) {
    icon.setVisible(false);
}

void AmountLine::show(std::string_view text, Color color) {
    label.setText(text);
    label.setColor(color);
    icon.setX(label.x() + shownWidth(label) + 20);
    icon.setVisible(true);
}

}  // namespace velkandrum
