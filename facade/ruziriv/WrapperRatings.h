#pragma once

#include "facade/ruziriv/QueryRecords.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Structures {
class EventInfo;
}

namespace RuziRiv {

// The rating codes of the parental lock, their labels, and the ratings of the
// programme on air; a part of the settings object (RuziRiv::Wrapper derives
// from it).
class WrapperRatings {
public:
    explicit WrapperRatings(::Wrapper::Wrapper* facade) : Facade_(*facade) {}

    // Label index of a US rating code: 0 None, 1 to 6 TV-Y to TV-MA, 7 to 12
    // G to X, 13 not applicable, 14 not rated; -1 for an unknown code.
    int32_t GetUsRatingIndex(int32_t code);
    // The label of an index in the menu language; null for other indexes.
    Kit::String GetUsRatingName(int32_t index);
    // Content letter "D", "L", "S", "V" or "FV" of an age rating code.
    bool GetUsTVContent(int32_t code, const Kit::String& letter);
    // 0 to 5 English C to 18+, 6 to 10 French G to 18 ans+, 11 and 12 the
    // English and French exempt ratings; -1 for an unknown code.
    int32_t GetCanRatingIndex(int32_t code);
    Kit::String GetCanRatingName(int32_t index);
    // What a programme's rating words read on screen: the TV rating's name
    // with its content letters ("TV-14-L-V"; fantasy violence alone as
    // "-FV"), then the movie rating and the Canadian rating, each after a
    // blank (a TV part that reads "None" gives way to them). Empty when both
    // words are 0.
    Kit::String RatingText(int32_t us, int32_t canadian = 0);
    // Symbolic names of the codes, for traces.
    Kit::String GetUsRatingText(int32_t code);
    Kit::String GetCanRatingText(int32_t code);
    // Blocks or unblocks the programmes rated "None"; nothing under the OSD
    // lock. GetNoneRating says whether all of them are blocked.
    void SetNoneRating(bool block);
    bool GetNoneRating();
    // The rating words of the main window's programme, in a new event record.
    Structures::EventInfo* GetCurrentRatingInfo();
    // The downloadable ratings of the main window's programme.
    UsAlternateRatingInfo* GetCurrentChannelRatingInfo();

private:
    // The settings object's generic facade, whose OSD lock SetNoneRating obeys.
    ::Wrapper::Wrapper& Facade_;
};

}  // namespace RuziRiv
