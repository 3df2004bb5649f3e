// Parental rating and lock operations of the facade: the parental-lock state
// and mask, the US and Canadian rating blocks, unrated programmes, the
// language of the rating texts, channel, source and front-panel locks, and
// the lock reset.

#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "facade/wrapper/Wrapper.h"

#include <cstdio>

namespace Wrapper {

namespace {

// The Canadian rating systems and their number of levels.
constexpr int32_t CanadaEnglish = 0;
constexpr int32_t CanadaFrench = 1;
constexpr int32_t CanadaEnglishLevels = 7;
constexpr int32_t CanadaFrenchLevels = 6;

// The parental-lock state the lock reset leaves.
constexpr int32_t ResetParentalLocksState = 2;

// The lock reset's walk over the channels asks again when the middleware
// fails to name the next channel, but only so often in a row; and it visits
// at most this many channels, so that a middleware that never reports the
// end cannot hold the set in the walk.
constexpr int32_t MaxFailedQueries = 8;
constexpr int32_t MaxChannelsWalked = 65536;

bool ReadFlag(int32_t (*call)(int8_t*))
{
    int8_t flag = 0;
    call(&flag);
    return flag != 0;
}

}  // namespace

// ---- Parental lock state and mask ---------------------------------------------------

void Wrapper::OnSetParentalLocks(int32_t state)
{
    ParentalLocks = state;
    SetParentalLocksState(state);
}

void Wrapper::SetParentalLocksState(int32_t state)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Parental Lock State ", state);
    if (state < 0 || state > 2)
        return;
    VELK_SetParentalLocksState(state);
}

int32_t Wrapper::GetParentalLocksState()
{
    int32_t state = 0;
    VELK_GetParentalLocksState(&state);
    return state;
}

void Wrapper::SetParentalLocksMask(int32_t mask)
{
    if (GetOSDLock())
        return;
    VELK_SetParentalLocksMask(static_cast<uint8_t>(mask & 0xFF));
}

uint8_t Wrapper::GetParentalLocksMask()
{
    uint8_t mask = 0;
    VELK_GetParentalLocksMask(&mask);
    return mask;
}

// ---- Ratings ------------------------------------------------------------------------

void Wrapper::SetUsAgeRating(int32_t rating, int32_t content, int8_t lock, int8_t graduated)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set USA TV Age Rating", rating, "Content", content, "Graduation", lock, "to", graduated);
    VELK_SetUsAgeRating(rating, content, lock, graduated);
}

bool Wrapper::GetUsAgeRating(int32_t rating, int32_t content)
{
    int8_t locked = 0;
    VELK_GetUsAgeRating(rating, content, &locked);
    return locked != 0;
}

void Wrapper::SetUsChildRating(int32_t rating, int32_t content, int8_t lock, int8_t graduated)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set USA TV Child Rating", rating, "Content", content, "Graduation", lock, "to", graduated);
    VELK_SetUsChildRating(rating, content, lock, graduated);
}

bool Wrapper::GetUsChildRating(int32_t rating, int32_t content)
{
    int8_t locked = 0;
    VELK_GetUsChildRating(rating, content, &locked);
    return locked != 0;
}

void Wrapper::SetUsMovieRating(int32_t rating, int8_t lock, int8_t graduated)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set USA Movie Rating ", rating, "Graduation", lock, "to ", graduated);
    VELK_SetUsMovieRating(rating, lock, graduated);
}

bool Wrapper::GetUsMovieRating(int32_t rating)
{
    int8_t locked = 0;
    VELK_GetUsMovieRating(rating, &locked);
    return locked != 0;
}

void Wrapper::SetCanadaLevel(int32_t system, int32_t level, int8_t lock, int8_t graduated)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Canada Rating", system, "Level ", level, "Graduation", lock, "to ", graduated);
    VELK_SetCanadaLevel(system, level, lock, graduated);
}

bool Wrapper::GetCanadaLevel(int32_t system, int32_t level)
{
    int8_t locked = 0;
    VELK_GetCanadaLevel(system, level, &locked);
    return locked != 0;
}

void Wrapper::OnSetBlockUnratedContent(int32_t value)
{
    BlockUnratedContent = value;
    SetUnratedContent(value != 0);
}

int32_t Wrapper::OnGetBlockUnratedContent()
{
    BlockUnratedContent = GetUnratedContent() ? 1 : 0;
    return BlockUnratedContent;
}

void Wrapper::SetUnratedContent(bool block)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Unrated Content ", block ? 1 : 0);
    VELK_SetUnratedContent(block ? 1 : 0);
}

bool Wrapper::GetUnratedContent()
{
    return ReadFlag(&VELK_GetUnratedContent);
}

void Wrapper::SetPreferRatingLanguage(int32_t index)
{
    const char* code = index == 1 ? "spa" : (index == 2 ? "fre" : "eng");
    AnsiText<4> language(code);
    VELK_SetPreferredRatingLanguage(language.Get());
}

// ---- Channel, source and front-panel locks --------------------------------------------

void Wrapper::SetChannelLock(Structures::VirtualChannel* channel, bool lock)
{
    if (GetOSDLock() || !channel)
        return;
    VELK_SetChannelLock(channel->Major, channel->Minor, lock ? 1 : 0);
}

bool Wrapper::GetChannelLock(Structures::VirtualChannel* channel)
{
    if (!channel)
        return false;
    int8_t locked = 0;
    VELK_GetChannelLock(channel->Major, channel->Minor, &locked);
    return locked != 0;
}

void Wrapper::SetSourceLock(int32_t source, bool lock)
{
    if (GetOSDLock())
        return;
    VELK_SetSourceLock(source, lock ? 1 : 0);
}

bool Wrapper::GetSourceLock(int32_t source)
{
    int8_t locked = 0;
    VELK_GetSourceLock(source, &locked);
    return locked != 0;
}

void Wrapper::OnSetPanelLock(int32_t value)
{
    PanelLock = value;
    VELK_SetFrontPanelLockState(value != 0 ? 1 : 0);
}

int32_t Wrapper::OnGetPanelLock()
{
    // A failed read leaves the value last set or read.
    int8_t state = 0;
    if (VELK_GetFrontPanelLockState(&state) == 0)
        PanelLock = state != 0 ? 1 : 0;
    return PanelLock;
}

// ---- Lock reset ---------------------------------------------------------------------

void Wrapper::ResetLock()
{
    Kit::Trace("The lock settings are reset");
    for (int32_t level = 0; level < CanadaEnglishLevels; ++level)
        VELK_SetCanadaLevel(CanadaEnglish, level, 0, 1);
    for (int32_t level = 0; level < CanadaFrenchLevels; ++level)
        VELK_SetCanadaLevel(CanadaFrench, level, 0, 1);

    // Unlock every channel of the map, from before the first to the end.
    VelkChannel channel {-1, -1};
    int32_t failures = 0;
    for (int32_t walked = 0; walked < MaxChannelsWalked;) {
        VelkChannel next = channel;
        const int32_t result = VELK_GetNextChannel(-1, -1, 0, channel.Major, channel.Minor, &next, 0, 0, 0);
        if (result == VELK_END_OF_RING)
            break;
        if (result != VELK_OK) {
            if (++failures >= MaxFailedQueries) {
                std::puts("Lock reset: the channel list cannot be walked; the other channels keep their locks");
                break;
            }
            continue;
        }
        failures = 0;
        ++walked;
        channel = next;
        int8_t locked = 0;
        if (VELK_GetChannelLock(channel.Major, channel.Minor, &locked) == VELK_OK && locked != 0)
            VELK_SetChannelLock(channel.Major, channel.Minor, 0);
    }

    VELK_SetUnratedContent(0);
    VELK_SetFrontPanelLockState(0);
    VELK_SetParentalLocksState(ResetParentalLocksState);
}

}  // namespace Wrapper
