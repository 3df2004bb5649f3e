#pragma once

#include "facade/ruziriv/ChannelListData.h"

namespace ListForm {

// The settings object's channel table, made on first use; the browser's
// channel and favourite strips load it and read it by index.
RuziRiv::ChannelListData* BrowserChannelTable();
// The record at `index` of the table loaded last; null without one.
RuziRiv::ChannelData* BrowserChannel(int32_t index);

}  // namespace ListForm
