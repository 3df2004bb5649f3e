#pragma once

#include "core/structures/LocalTime.h"
#include "facade/ruziriv/RecordData.h"
#include "kit/runtime/RefList.h"

#include <cstdint>

namespace RuziRiv {

// The guide programmes of one theme ("News", "Movie", ...) on every channel
// from StartTime on: the ids of all of them (at most 1000) at the first load,
// the programmes themselves in pages of 8. The caller sets StartTime, Theme,
// TunerId and ThemeOption first.
class DB_EPGThemeInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, DB_EPGThemeInfo, Kit::XObject)
public:
    static constexpr int32_t Capacity = 1000;
    static constexpr int32_t PageSize = 8;
    // The database reads the theme from a 32-byte buffer.
    static constexpr int32_t ThemeLength = 31;

    // Lists the theme's programme ids and reads the first page.
    void GetEventInfoByCount();
    // Reads the next page of the ids listed.
    void GetEventInfoByPage();
    int32_t GetNumEvents() { return NumEvents; }

    bool EndReached = false;
    Kit::RefList<DB_EPGThemeData> Events {this, Capacity};
    // Every programme listed, read or not.
    int32_t NumEvents = 0;
    int32_t TunerId = 0;
    Kit::Ref<Structures::LocalTime> StartTime {this};
    Kit::String Theme;
    int32_t ThemeOption = 0;
    int32_t PageCount = 0;
    int32_t ProgramIds[Capacity] = {};
    // The settings object whose channel list names the channels; the
    // program's own when none is set.
    Kit::Ref<Kit::XObject> Settings {this};

private:
    // Reads the programmes of ids first .. first + count - 1.
    void ReadPrograms(int32_t first, int32_t count);
};

}  // namespace RuziRiv
