#pragma once

#include "core/dialogs/ChildDialog.h"
#include "core/state/Currency.h"
#include "core/widgets/AmountLine.h"

namespace velkandrum {

/// The base of the bag's and the shop's child dialogs: one thing, and a stepper for how many of it.
class QuantityDialog : public ChildDialog {
protected:
    QuantityDialog() : ChildDialog(DialogFrame::tall) {}

    void addSubject(std::string_view icon, std::string_view name, Color nameColor = {});
    void addUnitPrice(int price, Currency currency);
    /// A line that ends in the currency's picture.
    AmountLine addAmountLine(float y, Currency currency);

    /// Adds the stepper, from 1 to `available`, under its question, and opens the dialog.
    void openStepper(int available, Text question);
    /// Shows what depends on `quantity`.
    virtual void showQuantity() = 0;

    int quantity = 1;

private:
    void menuAddCallback() { setQuantity(quantity + 1); }
    void menuDownCallback() { setQuantity(quantity - 1); }
    void setQuantity(int newQuantity);

    int maxQuantity = 0;
    Label* quantityLabel = nullptr;
    MenuItem* btAdd = nullptr;
    MenuItem* btDown = nullptr;
};

}  // namespace velkandrum
