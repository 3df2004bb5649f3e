// Rating codes of the middleware turned into label indexes, labels and
// symbolic names; the "None" rating block; the current programme's rating and
// its downloadable (alternate) ratings.

#include "facade/ruziriv/WrapperRatings.h"

#include "core/structures/ChannelData.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "platform/chip/Bkni.h"
#include "resources/strings/Strings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace RuziRiv {

namespace {

struct CodeIndex {
    int32_t Code;
    int32_t Index;
    const char* Name;
};

// The label indexes of the TV ratings (0 None to 6 TV-MA), the movie ratings
// after them (up to 14 not rated), and the Canadian levels shown (0 to 10).
constexpr int32_t LastTvRatingIndex = 6;
constexpr int32_t LastMovieRatingIndex = 14;
constexpr int32_t LastCanadianRatingIndex = 10;

// The codes with an index of their own, and their symbolic names.
constexpr CodeIndex UsExactCodes[] = {
    {1, 13, "MOVIE_NA"}, {2, 7, "MOVIE_G"},     {3, 8, "MOVIE_PG"},     {4, 9, "MOVIE_PG13"},
    {5, 10, "MOVIE_R"},  {6, 11, "MOVIE_NC17"}, {7, 12, "MOVIE_X"},     {8, 14, "MOVIE_NR"},
    {0x100, 1, "TV_Y"},  {0x200, 2, "TV_Y7"},   {0x210, 2, "TV_Y7_FV"}, {0x10000000, 0, "TV_NONE"},
};

// The age ratings by the bits 28 to 31 they need all set, strictest first.
struct AgeRating {
    uint32_t Bits;
    int32_t Index;
    const char* Name;
};
constexpr AgeRating UsAgeRatings[] = {
    {0x50000000u, 6, "TV_MA"},
    {0x40000000u, 5, "TV_14"},
    {0x30000000u, 4, "TV_PG"},
    {0x20000000u, 3, "TV_G"},
};

// Content letters and the bit each has in an age rating code.
struct ContentFlag {
    const char* Letter;
    uint32_t Bit;
};
constexpr ContentFlag ContentFlags[] = {
    {"D", 1u << 24},
    {"L", 1u << 20},
    {"S", 1u << 16},
    {"V", 1u << 12},
};
constexpr int32_t FantasyViolenceCode = 0x210;

constexpr CodeIndex CanadianCodes[] = {
    {1, 11, "English_EXEMPT"},      {2, 0, "English_C"},
    {3, 1, "English_C8PLUS"},       {4, 2, "English_G"},
    {5, 3, "English_PG"},           {6, 4, "English_14PLUS"},
    {7, 5, "English_18PLUS"},       {0x10, 12, "French_EXEMPT"},
    {0x20, 6, "French_G"},          {0x30, 7, "French_8ANSPLUS"},
    {0x40, 8, "French_13ANSPLUS"},  {0x50, 9, "16 ans+"},
    {0x60, 10, "French_18ANSPLUS"},
};

// The label list by US rating index; "N/A" and "NR" follow.
constexpr const Resources::StringConstant* UsRatingLabels[] = {
    &Strings::SID_NONE,
    &Strings::SID_TV_RATING_TV_Y,
    &Strings::SID_TV_RATING_TV_Y7,
    &Strings::SID_TV_RATING_TV_G,
    &Strings::SID_TV_RATING_TV_PG,
    &Strings::SID_TV_RATING_14,
    &Strings::SID_TV_RATING_TV_MA,
    &Strings::SID_RATING_G,
    &Strings::SID_RATING_PG,
    &Strings::SID_RATING_PG13,
    &Strings::SID_RATING_R,
    &Strings::SID_RATING_NC17,
    &Strings::SID_RATING_X,
};
constexpr const char* UsRatingPlainLabels[] = {"N/A", "NR"};

// The rating "None": TV rating none with every content flag, and the movie
// ratings not rated and not applicable.
constexpr int32_t NoneAgeRating = 1;
constexpr int32_t EveryContentFlag = 0x1111111;
constexpr int32_t MovieNotRated = 8;
constexpr int32_t MovieNotApplicable = 1;

const CodeIndex* FindCode(std::span<const CodeIndex> table, int32_t code)
{
    for (const CodeIndex& entry : table)
        if (entry.Code == code)
            return &entry;
    return nullptr;
}

const AgeRating* FindAgeRating(int32_t code)
{
    const auto bits = static_cast<uint32_t>(code);
    for (const AgeRating& rating : UsAgeRatings)
        if ((bits & rating.Bits) == rating.Bits)
            return &rating;
    return nullptr;
}

// The rating block of the main window, freed when it goes.
struct RatingBlock {
    RatingBlock() { Result = VELK_GetCurrentChannelRatingInfo(0, &Block); }
    ~RatingBlock()
    {
        if (Block)
            BKNI_Free(Block);
    }
    RatingBlock(const RatingBlock&) = delete;
    RatingBlock& operator=(const RatingBlock&) = delete;
    bool Ok() const { return Result == VELK_OK && Block; }

    VelkChannelRatingBlock* Block = nullptr;
    int32_t Result = VELK_ERROR;
};

// A text field of the middleware's entry, which need not be terminated.
template <std::size_t N>
Kit::String FieldText(const char (&field)[N])
{
    return Kit::String::FromAnsi(std::string_view(field, ::strnlen(field, N)));
}

}  // namespace

int32_t WrapperRatings::GetUsRatingIndex(int32_t code)
{
    if (const CodeIndex* exact = FindCode(UsExactCodes, code))
        return exact->Index;
    const AgeRating* age = FindAgeRating(code);
    return age ? age->Index : -1;
}

Kit::String WrapperRatings::GetUsRatingName(int32_t index)
{
    const auto labels = static_cast<int32_t>(std::size(UsRatingLabels));
    if (index >= 0 && index < labels)
        return Kit::String(UsRatingLabels[index]->Get(Kit::GetLanguage()));
    if (index >= labels && index < labels + static_cast<int32_t>(std::size(UsRatingPlainLabels)))
        return Kit::String(UsRatingPlainLabels[index - labels]);
    return {};
}

bool WrapperRatings::GetUsTVContent(int32_t code, const Kit::String& letter)
{
    if (letter == Kit::String("FV"))
        return code == FantasyViolenceCode;
    for (const ContentFlag& flag : ContentFlags)
        if (letter == Kit::String(flag.Letter))
            return (static_cast<uint32_t>(code) & flag.Bit) != 0;
    return false;
}

int32_t WrapperRatings::GetCanRatingIndex(int32_t code)
{
    const CodeIndex* entry = FindCode(CanadianCodes, code);
    return entry ? entry->Index : -1;
}

Kit::String WrapperRatings::GetCanRatingName(int32_t)
{
    return Kit::String("");
}

Kit::String WrapperRatings::RatingText(int32_t us, int32_t canadian)
{
    Kit::String text;
    if (us == 0 && canadian == 0)
        return text;
    // A later part follows the TV part after a blank, or replaces it when it
    // only says there is no TV rating.
    const Kit::String none = GetUsRatingName(0);
    auto append = [&text, &none](const Kit::String& part) {
        if (text == none)
            text = Kit::String();
        else if (!text.IsEmpty())
            text += " ";
        text += part;
    };
    const int32_t tv = GetUsRatingIndex(us & ~0xF);
    if (tv >= 0 && tv <= LastTvRatingIndex)
        text = GetUsRatingName(tv);
    if (GetUsTVContent(us, "FV")) {
        text += "-FV";
    } else {
        for (const char* letter : {"D", "L", "S", "V"})
            if (GetUsTVContent(us, letter))
                text += Kit::String("-") + letter;
    }
    const int32_t movie = GetUsRatingIndex(us & 0xF);
    if (movie > LastTvRatingIndex && movie <= LastMovieRatingIndex)
        append(GetUsRatingName(movie));
    if (canadian != 0) {
        const int32_t index = GetCanRatingIndex(canadian);
        if (index >= 0 && index <= LastCanadianRatingIndex)
            append(GetCanRatingName(index));
    }
    return text;
}

Kit::String WrapperRatings::GetUsRatingText(int32_t code)
{
    if (const CodeIndex* exact = FindCode(UsExactCodes, code))
        return Kit::String(exact->Name);
    const AgeRating* age = FindAgeRating(code);
    if (!age)
        return Kit::String("");
    std::string name = age->Name;
    std::string letters;
    for (const ContentFlag& flag : ContentFlags)
        if (static_cast<uint32_t>(code) & flag.Bit)
            letters += flag.Letter;
    if (!letters.empty())
        name += "_" + letters;
    return Kit::String(name.c_str());
}

Kit::String WrapperRatings::GetCanRatingText(int32_t code)
{
    const CodeIndex* entry = FindCode(CanadianCodes, code);
    return Kit::String(entry ? entry->Name : "");
}

void WrapperRatings::SetNoneRating(bool block)
{
    if (Facade_.GetOSDLock())
        return;
    Kit::Trace("Set None Rating");
    VELK_SetUsAgeRating(NoneAgeRating, EveryContentFlag, block, 0);
    VELK_SetUsMovieRating(MovieNotRated, block, 0);
    VELK_SetUsMovieRating(MovieNotApplicable, block, 0);
}

bool WrapperRatings::GetNoneRating()
{
    int8_t none = 0;
    int8_t notRated = 0;
    int8_t notApplicable = 0;
    VELK_GetUsAgeRating(NoneAgeRating, EveryContentFlag, &none);
    VELK_GetUsMovieRating(MovieNotRated, &notRated);
    VELK_GetUsMovieRating(MovieNotApplicable, &notApplicable);
    return none && notRated && notApplicable;
}

Structures::EventInfo* WrapperRatings::GetCurrentRatingInfo()
{
    auto* event = Kit::New<Structures::EventInfo>();
    RatingBlock rating;
    if (rating.Ok()) {
        event->UsRating = rating.Block->UsRating;
        event->CaRating = rating.Block->CanadaRating;
    }
    return event;
}

UsAlternateRatingInfo* WrapperRatings::GetCurrentChannelRatingInfo()
{
    auto* info = Kit::New<UsAlternateRatingInfo>();
    RatingBlock rating;
    if (!rating.Block)
        return info;
    const int32_t announced = rating.Block->AlternateCount;
    std::printf("Num Alt Ratings = %ld\n", static_cast<long>(announced));
    // The record never claims more entries than the block lists and it holds.
    const VelkAlternateRating* entries = rating.Block->Alternates;
    info->Count = entries ? std::clamp(announced, 0, UsAlternateRatingInfo::Capacity) : 0;
    for (int32_t i = 0; i < info->Count; ++i) {
        const VelkAlternateRating& source = entries[i];
        auto* entry = Kit::New<Structures::RRTDimensionData>();
        entry->Word0 = source.Dimension;
        entry->Word4 = source.Level;
        entry->Text8 = FieldText(source.Abbrev);
        entry->Text180 = FieldText(source.Region);
        entry->Text29 = FieldText(source.Text);
        info->Entries.Set(i, entry);
    }
    return info;
}

}  // namespace RuziRiv
