#pragma once

#include "facade/listform/ListCourier.h"

namespace ListForm {

// One level of a downloadable rating dimension: its name (Text), number
// (Index), whether the edited copy blocks it and its description.
class RRTLevelCourier : public ListCourier {
    KIT_CLASS(ListForm, RRTLevelCourier, ListCourier)
public:
    bool IsBlocked = false;
    Kit::String HelpText;
};

}  // namespace ListForm
