#pragma once

// The whole object runtime in one include.
#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Class.h"
#include "kit/runtime/Clock.h"
#include "kit/runtime/Geometry.h"
#include "kit/runtime/KitC.h"
#include "kit/runtime/Object.h"
#include "kit/runtime/Property.h"
#include "kit/runtime/RefList.h"
#include "kit/runtime/Runtime.h"
#include "kit/runtime/Slot.h"
#include "kit/runtime/String.h"
#include "kit/runtime/Timer.h"
