/*
 * Places an icon beside a label's text and hides it while the text is empty.
 */
#include "core/widgets/AmountLine.h"

#include "core/widgets/Pictures.h"

namespace velkandrum {

AmountLine::AmountLine(Label& label, std::string_view iconFrame, float iconY, float gap)
    : label(label), icon(addPicture(*label.parent(), iconFrame, {0, iconY}, {.scale = 0.5F, .z = 15})), gap(gap) {
    icon.setVisible(false);
}

void AmountLine::show(std::string_view text, Color color) {
    label.setText(text);
    label.setColor(color);
    // Measured after the text changes: a right edge of 80 and gap 5 give 85.
    icon.setX(label.boundingBox().right() + gap);
    icon.setVisible(!text.empty());
}

}  // namespace velkandrum
