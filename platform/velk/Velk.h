#pragma once

// Every call of the TV middleware.

#include "platform/sim/VelkEvents.h"
#include "platform/velk/VelkCaption.h"
#include "platform/velk/VelkCec.h"
#include "platform/velk/VelkChannel.h"
#include "platform/velk/VelkChannelScan.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkGuide.h"
#include "platform/velk/VelkNetwork.h"
#include "platform/velk/VelkPicture.h"
#include "platform/velk/VelkRecording.h"
#include "platform/velk/VelkSound.h"
#include "platform/velk/VelkSource.h"
#include "platform/velk/VelkSystem.h"
#include "platform/velk/VelkTime.h"
