#pragma once

#include "app/tour/TourSteps.h"

/// The steps that act on the phone itself, not on its screen. Each fails on a machine that it does not fit.
namespace app::PhoneSteps {

TourAction Move(TourLine& line);
TourAction Device(TourLine& line);

void WaitForRecordingsEnd(TourPlayer& player);

}  // namespace app::PhoneSteps
