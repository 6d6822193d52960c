#pragma once

#include "core/EngineNames.h"

namespace velkandrum {

class HeroObjectOpen;
class HouseObject;

/// A crop's life on a field, and the marks that a field carries.
namespace field {

/// The values of a planted field's `lv`.
enum Stage { Planted = 1, HalfGrown = 2, Ripe = 3 };

void plant(HouseObject& plot, const HeroObjectOpen& crop, UnixTime now);

/// Shows the crop at its stage, and the ripe marker if it is ripe.
void showCrop(HouseObject& plot);

/// Moves the crop on by one stage if its time has come, and says whether it did.
bool grow(HouseObject& plot, const HeroObjectOpen& crop, UnixTime now);

/// Takes the crop and every mark away.
void clear(HouseObject& plot);

/// A countdown that is switched on stays empty until it is first updated.
void showCountdown(HouseObject& plot, bool isShown);
void updateCountdown(HouseObject& plot, UnixTime now);

/// Marks the field for which a seed is being chosen.
void markChosen(HouseObject& plot);

/// The sign on the field that can be opened next.
void markForSale(HouseObject& plot, bool isForSale);

}  // namespace field
}  // namespace velkandrum
