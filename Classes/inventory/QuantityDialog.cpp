/*
 * Supplies the parts from which a quantity dialog is put together, and the stepper that drives it.
 * A derived class adds its subject and price lines first and calls openStepper last, as that also
 * opens the dialog. From then on each press of plus or minus goes through setQuantity, which
 * updates the buttons and the number and then calls the derived showQuantity.
 */
#include "inventory/QuantityDialog.h"

#include "core/FrameNames.h"
#include "core/widgets/Labels.h"
#include "core/widgets/Pictures.h"

namespace velkandrum {

void QuantityDialog::addSubject(std::string_view icon, std::string_view name, Color nameColor) {
    addPicture(panel, icon, {70, 360});
    addLeftLabel(panel, name, {130, 385}, {.color = nameColor});
}

void QuantityDialog::addUnitPrice(int price, Currency currency) {
    const Label& line = addLeftLabel(panel, captioned(Text::Price, price), {130, 350}, {.color = colors::green});
    addPicture(panel, frames::ofCurrency(currency), {line.contentSize().width + 150, 345}, {.scale = 0.5F});
}

AmountLine QuantityDialog::addAmountLine(float y, Currency currency) {
    return {addLeftLabel(panel, "", {40, y}), frames::ofCurrency(currency), y - 5};
}

void QuantityDialog::openStepper(int available, Text question) {
    maxQuantity = available;
    addLeftLabel(panel, captioned(Text::Available, available), {40, 300});
    addLeftLabel(panel, getText(question), {40, 270});

    btDown = &addImageButton(buttons, {frames::minusButton, frames::minusButtonDim}, {130, 225},
                             [this] { menuDownCallback(); });
    btAdd = &addImageButton(buttons, {frames::plusButton, frames::plusButtonDim}, {285, 225},
                            [this] { menuAddCallback(); });
    quantityLabel = &addNumber(panel, "", {207.5, 225}, {.scale = 0.8F});
    addPicture(panel, "mvline.png", {207.5, 180});

    addCloseButton();
    // Comes after the buttons and the label are made, because setQuantity uses all three.
    setQuantity(1);
    open();
}

void QuantityDialog::setQuantity(int newQuantity) {
    quantity = newQuantity;
    // The two buttons alone keep the quantity in range, as the callbacks do not check it. With 1
    // available both are disabled.
    btDown->setEnabled(quantity > 1);
    btAdd->setEnabled(quantity < maxQuantity);
    quantityLabel->setText(std::to_string(quantity));
    showQuantity();
}

}  // namespace velkandrum
