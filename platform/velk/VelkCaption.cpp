/*
 * Implements the middleware's calls for captions, parental locks and rating blocks on top of the
 * simulated TV's named values. Each exported call builds a Sim::Call from its arguments, touches
 * the TV only when Run allows it and gives its result through Return; output is handed to Out or
 * OutBytes before that. Blocked ratings are kept as one bit mask per rating code, which SetRating
 * changes and GetRating tests. The downloadable region keeps one flag per dimension and level
 * instead, and takes its names from a fixed table.
 */
#include "platform/velk/VelkCaption.h"

#include "platform/sim/EventBus.h"
#include "platform/sim/VelkEvents.h"
#include "platform/velk/Settings.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using Velk::Tv;
using Velk::ValidWindow;

namespace {

// A negative b is left out: Key("Rating.Age", 3) gives "Rating.Age.3" and Key("Rrt.Level", 0, 2)
// gives "Rrt.Level.0.2". Setters and getters both build their keys here, so a change of format
// would cut them off from values already stored.
std::string Key(const char* family, int32_t a, int32_t b = -1)
{
    std::string key = family;
    key += '.';
    key += std::to_string(a);
    if (b >= 0) {
        key += '.';
        key += std::to_string(b);
    }
    return key;
}

// Fills the whole field: text that is too long is cut to size - 1 bytes, so the last byte stays
// zero, and no old bytes remain after a short text. The target must really have size bytes, since
// all of them are cleared, and size must be at least 1 or the subtraction wraps.
void CopyText(char* target, size_t size, const std::string& text)
{
    std::memset(target, 0, size);
    std::memcpy(target, text.data(), std::min(text.size(), size - 1));
}

// The downloadable region the simulated broadcasters send.
struct Dimension {
    const char* Name;
    bool Graduated;
    std::vector<std::pair<const char*, const char*>> Levels;  // abbreviation, text
};

// The positions in this table are the dimension and level numbers that callers pass and that the
// stored keys contain: "Rrt.Level.0.2" is the "Strong" level of "Violence". Reordering entries
// would change what stored blocks mean, so new ones belong at the end. It is built on first use
// and stays in place, so pointers into it remain valid.
const std::vector<Dimension>& RegionFive()
{
    static const std::vector<Dimension> dimensions = {
        {"Violence", true, {{"None", "No violence"}, {"Mild", "Mild violence"}, {"Strong", "Strong violence"}}},
        {"Language", true, {{"None", "No coarse language"}, {"Some", "Some coarse language"}}},
        {"Audience", false, {{"All", "All audiences"}, {"Teen", "Teenagers"}, {"Adult", "Adults only"}}},
    };
    return dimensions;
}

// The US rating code of a line-up rating level (1 TV-Y ... 6 TV-MA).
int32_t UsCode(int32_t level)
{
    // A level outside 1 to 6 takes the default code, so callers need not check it first.
    switch (level) {
    case 1:
        return 0x100;
    case 2:
        return 0x200;
    case 3:
        return 0x20000000;
    case 4:
        return 0x30000000;
    case 5:
        return 0x40000000;
    case 6:
        return 0x50000000;
    default:
        return 0x10000000;
    }
}

int32_t CurrentRatingLevel(int32_t window)
{
    return Tv().RatingLevelOnAir(window);
}

// The digital caption style a new set starts with, by property id: the
// values the style's reset writes (window justification, window colour and
// opacity, font size and style, edge colour and type, font colour and
// opacity, background colour and opacity), so that every style option shows
// one of its values. The colours are "Auto", a value outside the RGB range.
int32_t AdvancedCaptionDefault(int32_t id)
{
    constexpr int32_t Auto = static_cast<int32_t>(0xFF000000u);
    constexpr int32_t Defaults[] = {4, Auto, 4, 3, 7, Auto, 6, Auto, 4, Auto, 4};
    // The table covers ids 0 to 10. The property calls accept 0 to 15, so 11 to 15 start at 1, as
    // does any other id outside the table.
    return id >= 0 && id < static_cast<int32_t>(std::size(Defaults)) ? Defaults[id] : 1;
}

// A change of a lock re-evaluates what is shown.
void LocksChanged()
{
    // Called after the new lock values have been stored, so that the re-evaluation finds them.
    Tv().Reacquire(0, 100);
}

}  // namespace

// These lines define exported functions and so have to stay outside the unnamed namespaces, which
// would make them local to this source. The default of AdvancedCaptionProperty is worked out
// inside the generated getter, where index is the parameter's name.
VELK_PLAIN_SETTING(CaptionDecodeMode, "CaptionDecodeMode", 1, int32_t)
VELK_INDEX_SETTING(BasicCaptionProperty, "CaptionBasic", 0, int32_t)
VELK_INDEX_SETTING(AdvancedCaptionProperty, "CaptionAdvanced", AdvancedCaptionDefault(index), int32_t)
VELK_PLAIN_SETTING(PreferredBasicCaptionService, "CaptionBasicService", 1, int32_t)
VELK_PLAIN_SETTING(PreferredAdvancedCaptionService, "CaptionAdvancedService", 1, int32_t)
VELK_PLAIN_SETTING(FrontPanelLockState, "FrontPanelLock", 0, int8_t)
VELK_PLAIN_SETTING(UnratedContent, "Rating.Unrated", 0, int8_t)
VELK_PLAIN_SETTING(ParentalLocksMask, "ParentalLocksMask", 0, uint8_t)

extern "C" {

int32_t VELK_SetCaptionService(int32_t window, int32_t type, int32_t number)
{
    Sim::Call call("VELK_SetCaptionService", window, type, number);
    if (!call.Run())
        return call.Return(VELK_OK);
    // The upper limit depends on the type: number 5 is accepted with type 1, which has six
    // services, and refused with type 0, which has four.
    if (!ValidWindow(window) || (type != 0 && type != 1) || number < 1 || number > (type ? 6 : 4))
        return call.Return(VELK_ERROR_ARGUMENT);
    // Both values go in one write, because a number is valid only with its type: a stored number 6
    // beside an old type 0 would be a pair the check above refuses.
    if (!Tv().SetValues({{Velk::WindowKey("CaptionService.Type", window), type},
                         {Velk::WindowKey("CaptionService.Number", window), number}}))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_GetCurrentCaptionService(int32_t window, VelkCaptionService* service)
{
    Sim::Call call("VELK_GetCurrentCaptionService", window, service);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!service || !ValidWindow(window)) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            // A window for which no service was ever set reads as type 0, number 1.
            service->Type = Tv().Value(Velk::WindowKey("CaptionService.Type", window), 0);
            service->Number = Tv().Value(Velk::WindowKey("CaptionService.Number", window), 1);
        }
    }
    call.OutBytes(service, sizeof(VelkCaptionService));
    return call.Return(result);
}

int32_t VELK_GetCaptionServiceInfo(int32_t window, const VelkCaptionService* request, VelkCaptionServiceInfo* info)
{
    Sim::Call call("VELK_GetCaptionServiceInfo", window, Sim::Bytes {request, request ? sizeof *request : 0}, info);
    int32_t result = VELK_OK;
    if (call.Run()) {
        // Held to the end of the block, since the window's state and the channel found are used by
        // reference and pointer, not as copies.
        std::lock_guard lock(Tv().Lock());
        // The window is not checked until further down, so an invalid one looks up window 0 here
        // and is then refused with VELK_ERROR_ARGUMENT.
        const auto& state = Tv().WindowState(window == 1 ? 1 : 0);
        const auto* channel = Tv().FindChannel(state.Major, state.Minor);
        if (!request || !info || !ValidWindow(window)) {
            result = VELK_ERROR_ARGUMENT;
        } else if (!channel || !channel->Captions) {
            result = VELK_ERROR_NOT_FOUND;
        } else {
            // Captioned channels carry CC1 (and CC3 in Spanish) and digital
            // services 1 (English) and 2 (Spanish).
            const bool digital = request->Type == 1;
            // The same number means different things by type: number 3 exists, in Spanish, only
            // for the non-digital type, and number 2 only for the digital one. A type other than 1
            // is treated as non-digital.
            const int32_t n = request->Number;
            const bool present = digital ? (n == 1 || n == 2) : (n == 1 || n == 3);
            if (!present) {
                result = VELK_ERROR_NOT_FOUND;
            } else {
                // Clearing comes first because the language is copied below as three bare letters
                // without a terminator.
                std::memset(info, 0, sizeof *info);
                info->Type = request->Type;
                info->Number = n;
                std::memcpy(info->Language, (digital ? n == 2 : n == 3) ? "spa" : "eng", 3);
                info->EasyReader = 0;
                info->WideAspect = digital ? 1 : 0;
            }
        }
    }
    call.OutBytes(info, sizeof(VelkCaptionServiceInfo));
    return call.Return(result);
}

int32_t VELK_ShowAdvancedSampleCaptionText(int8_t show, const char* text, int32_t length, int32_t x, int32_t y)
{
    // A negative length is taken as 0 here, since as a size_t it would become a huge text length.
    // The description of the call is built before the arguments are checked, so it has to cope
    // with bad ones.
    Sim::Call call("VELK_ShowAdvancedSampleCaptionText", show,
                   Sim::Text {text, static_cast<size_t>(std::max(length, 0))}, length, x, y);
    if (!call.Run())
        return call.Return(VELK_OK);
    // Hiding the sample needs no text, so the text and its length are checked only when show is
    // set.
    if (show && (!text || length < 0))
        return call.Return(VELK_ERROR_ARGUMENT);
    // Only whether a sample is shown is stored; the text, its length and its position go no
    // further than the call object.
    Tv().SetRuntimeValue("CaptionSample", show != 0);
    return call.Return(VELK_OK);
}

int32_t VELK_SetParentalLocksState(int32_t state)
{
    Sim::Call call("VELK_SetParentalLocksState", state);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (state < 0 || state > 2)
        return call.Return(VELK_ERROR_ARGUMENT);
    // The new state must be stored before the locks are evaluated again; when the store fails, the
    // old state still holds and nothing is re-evaluated.
    if (!Tv().SetValue("ParentalLocksState", state))
        return call.Return(VELK_ERROR);
    LocksChanged();
    return call.Return(VELK_OK);
}

int32_t VELK_GetParentalLocksState(int32_t* state)
{
    Sim::Call call("VELK_GetParentalLocksState", state);
    if (call.Run() && state)
        *state = Tv().ParentalLocksState();
    call.Out(state);
    return call.Return(state ? VELK_OK : VELK_ERROR_ARGUMENT);
}

namespace {

// A rating table: its valid codes, and the codes its graduated scale runs
// over, mildest first.
struct Scale {
    // First to Last are the codes a call may name; Mildest to Strictest is the part over which a
    // graduated change spreads. A code inside the first range but outside the second can be
    // blocked only by itself.
    const char* Family;
    int32_t First, Last;
    int32_t Mildest, Strictest;
};

// Code 1 is valid but lies off the scale: a graduated unblock of code 4 clears 2, 3 and 4 and
// leaves 1 as it was.
constexpr Scale kAge {"Rating.Age", 1, 5, 2, 5};
constexpr Scale kChild {"Rating.Child", 1, 2, 1, 2};
// Codes 1 and 8 both lie off the scale, so a graduated block of 5 reaches 5, 6 and 7 but not 8.
constexpr Scale kMovie {"Rating.Movie", 1, 8, 2, 7};
constexpr Scale kCanadaEnglish {"Rating.CanadaEnglish", 0, 6, 0, 6};
constexpr Scale kCanadaFrench {"Rating.CanadaFrench", 0, 5, 0, 5};

// Seven flags, the lowest bit of each of seven hexadecimal digits; bits outside them are never
// stored.
constexpr int32_t kWholeRating = 0x1111111;

// The content bits a call names; the tables without descriptors keep the
// whole rating.
int32_t ContentBits(int32_t content)
{
    // Content 0 stands for the whole rating, and 0x110 names two flags. A content made up only of
    // unknown bits, such as 0x2, yields 0: a set then changes no flag and a get reports unlocked.
    return content ? content & kWholeRating : kWholeRating;
}

// Changes the masks of one rating, or of a run of ratings when graduated. The exported calls for
// the US and Canadian tables end here and differ only in the scale they pass; those without
// content descriptors pass content 0. The call's Run and Return are handled here, so callers just
// return the result.
int32_t SetRating(Sim::Call& call, const Scale& scale, int32_t rating, int32_t content, int8_t lock, int8_t graduated)
{
    if (!call.Run())
        return call.Return(VELK_OK);
    if (rating < scale.First || rating > scale.Last)
        return call.Return(VELK_ERROR_ARGUMENT);
    // Only the named content bits change. A graduated block is repeated on
    // every stricter rating of the scale, a graduated unblock on every milder
    // one.
    const bool onScale = rating >= scale.Mildest && rating <= scale.Strictest;
    // At most one end of the range moves. On the movie scale (2 to 7), rating 4 graduated gives 4
    // to 7 for a lock and 2 to 4 for an unlock; without graduated, or off the scale, both ends
    // stay at the rating.
    const int32_t from = graduated && onScale && !lock ? scale.Mildest : rating;
    const int32_t to = graduated && onScale && lock ? scale.Strictest : rating;
    const int32_t bits = ContentBits(content);
    // The ratings of one change are written together, or none is.
    std::vector<std::pair<std::string, int32_t>> masks;
    // The masks are collected first and stored after the loop. Each rating's own mask is read, so
    // content bits the call did not name survive, even where they differ from one rating to the
    // next.
    for (int32_t r = from; r <= to; ++r) {
        const std::string key = Key(scale.Family, r);
        const int32_t mask = Tv().Value(key, 0);
        // From a mask of 0x110, locking 0x1 gives 0x111 and unlocking 0x100 gives 0x010.
        masks.emplace_back(key, lock ? (mask | bits) : (mask & ~bits));
    }
    if (!Tv().SetValues(masks))
        return call.Return(VELK_ERROR);
    LocksChanged();
    return call.Return(VELK_OK);
}

// Reports locked as soon as one of the named bits is set. With 0x10 stored, content 0 asks about
// the whole rating and gives 1, while content 0x100 gives 0. A rating never written has mask 0 and
// reads as unlocked.
int32_t GetRating(Sim::Call& call, const Scale& scale, int32_t rating, int32_t content, int8_t* locked)
{
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!locked || rating < scale.First || rating > scale.Last)
            result = VELK_ERROR_ARGUMENT;
        else
            *locked = (Tv().Value(Key(scale.Family, rating), 0) & ContentBits(content)) != 0;
    }
    call.Out(locked);
    return call.Return(result);
}

// Any value but 0 selects the French scale, so callers must refuse systems other than 0 and 1
// before they ask.
const Scale& CanadaScale(int32_t system)
{
    return system ? kCanadaFrench : kCanadaEnglish;
}

}  // namespace

int32_t VELK_SetUsAgeRating(int32_t rating, int32_t content, int8_t lock, int8_t graduated)
{
    Sim::Call call("VELK_SetUsAgeRating", rating, content, lock, graduated);
    return SetRating(call, kAge, rating, content, lock, graduated);
}

int32_t VELK_GetUsAgeRating(int32_t rating, int32_t content, int8_t* locked)
{
    Sim::Call call("VELK_GetUsAgeRating", rating, content, locked);
    return GetRating(call, kAge, rating, content, locked);
}

int32_t VELK_SetUsChildRating(int32_t rating, int32_t content, int8_t lock, int8_t graduated)
{
    Sim::Call call("VELK_SetUsChildRating", rating, content, lock, graduated);
    return SetRating(call, kChild, rating, content, lock, graduated);
}

int32_t VELK_GetUsChildRating(int32_t rating, int32_t content, int8_t* locked)
{
    Sim::Call call("VELK_GetUsChildRating", rating, content, locked);
    return GetRating(call, kChild, rating, content, locked);
}

int32_t VELK_SetUsMovieRating(int32_t rating, int8_t lock, int8_t graduated)
{
    Sim::Call call("VELK_SetUsMovieRating", rating, lock, graduated);
    return SetRating(call, kMovie, rating, 0, lock, graduated);
}

int32_t VELK_GetUsMovieRating(int32_t rating, int8_t* locked)
{
    Sim::Call call("VELK_GetUsMovieRating", rating, locked);
    return GetRating(call, kMovie, rating, 0, locked);
}

int32_t VELK_SetCanadaLevel(int32_t system, int32_t level, int8_t lock, int8_t graduated)
{
    Sim::Call call("VELK_SetCanadaLevel", system, level, lock, graduated);
    // SetRating checks only the level, so the system is checked here. A call that is not to run
    // still gives VELK_OK, as it does in SetRating.
    if (system != 0 && system != 1)
        return call.Run() ? call.Return(VELK_ERROR_ARGUMENT) : call.Return(VELK_OK);
    return SetRating(call, CanadaScale(system), level, 0, lock, graduated);
}

int32_t VELK_GetCanadaLevel(int32_t system, int32_t level, int8_t* locked)
{
    Sim::Call call("VELK_GetCanadaLevel", system, level, locked);
    // GetRating, which otherwise hands over the output and the result, is not reached for an
    // unknown system, so both are done here.
    if (system != 0 && system != 1) {
        call.Out(locked);
        return call.Run() ? call.Return(VELK_ERROR_ARGUMENT) : call.Return(VELK_OK);
    }
    return GetRating(call, CanadaScale(system), level, 0, locked);
}

int32_t VELK_SetPreferredRatingLanguage(const char* language)
{
    Sim::Call call("VELK_SetPreferredRatingLanguage", Sim::Text {language, 4});
    if (!call.Run())
        return call.Return(VELK_OK);
    // Exactly three letters are wanted: "eng" passes, "en" and "engl" do not. The bounded count
    // reads at most four bytes, so an unterminated text is not run past.
    if (!language || strnlen(language, 4) != 3)
        return call.Return(VELK_ERROR_ARGUMENT);
    if (!Tv().SetText("RatingLanguage", std::string(language, 3)))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

// On success the caller owns the block and frees it once. Once the arguments are accepted the
// pointer is set to null before anything else can fail, so a failed allocation leaves no stale
// pointer behind.
int32_t VELK_GetCurrentChannelRatingInfo(int32_t window, VelkChannelRatingBlock** block)
{
    Sim::Call call("VELK_GetCurrentChannelRatingInfo", window, block);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!block || !ValidWindow(window))
        return call.Return(VELK_ERROR_ARGUMENT);
    *block = nullptr;
    const int32_t level = CurrentRatingLevel(window);
    Sim::ShowInfo show;
    const bool onAir = Tv().ShowOnAir(window, show);
    // A level of the downloadable region's first dimension travels as the
    // block's one alternate rating, in the same allocation, so that the
    // caller's one BKNI_Free (which is free()) releases both.
    const std::vector<Dimension>& region = RegionFive();
    // Keeps the index used further down within the first dimension's three levels: 0 to 2 add an
    // alternate rating, while a negative level or 3 leaves the block without one.
    const bool alternate =
        onAir && show.RrtLevel >= 0 && !region.empty() && show.RrtLevel < static_cast<int32_t>(region[0].Levels.size());
    const size_t size = sizeof(VelkChannelRatingBlock) + (alternate ? sizeof(VelkAlternateRating) : 0);
    auto* made = static_cast<VelkChannelRatingBlock*>(std::calloc(1, size));
    if (!made)
        return call.Return(VELK_ERROR);
    // The show on air decides the ratings. Only without one does the window's rating level supply
    // the US code, and the Canadian code is then 0.
    made->UsRating = onAir ? Sim::UsRatingCode(show) : UsCode(level);
    made->CanadaRating = onAir ? Sim::CanadianRatingCode(show) : 0;
    made->AlternateCount = 0;
    made->Alternates = nullptr;
    if (alternate) {
        // The entry lies directly behind the block in the same allocation, so Alternates points
        // into it and must never be freed separately.
        auto* entry =
            reinterpret_cast<VelkAlternateRating*>(reinterpret_cast<char*>(made) + sizeof(VelkChannelRatingBlock));
        const auto& levelNames = region[0].Levels[static_cast<size_t>(show.RrtLevel)];
        entry->Dimension = 0;
        entry->Level = show.RrtLevel;
        CopyText(entry->Abbrev, sizeof entry->Abbrev, levelNames.first);
        CopyText(entry->Text, sizeof entry->Text, levelNames.second);
        CopyText(entry->Region, sizeof entry->Region, "Region 5");
        made->Alternates = entry;
        made->AlternateCount = 1;
    }
    // A test may announce more entries than the block holds.
    call.OutBytes(made, sizeof(VelkChannelRatingBlock));
    *block = made;
    return call.Return(VELK_OK);
}

namespace {

int32_t RegionInfo(int32_t region, char* name, int32_t* dimensions)
{
    if (!name || !dimensions)
        return VELK_ERROR_ARGUMENT;
    // A region that has been switched off is reported like one that does not exist. Until
    // VELK_SetRatingRegion stores something, it counts as enabled.
    if (region != 5 || !Tv().Value("Rrt.Enabled", 1))
        return VELK_ERROR_NOT_FOUND;
    CopyText(name, VELK_RATING_TEXT_SIZE, "Region 5");
    *dimensions = static_cast<int32_t>(RegionFive().size());
    return VELK_OK;
}

// Gives the table entry, or null for another region or a dimension outside the table. Callers must
// test for null before they look at the levels, whose valid range depends on the dimension.
const Dimension* DimensionOf(int32_t region, int32_t dimension)
{
    if (region != 5 || dimension < 0 || dimension >= static_cast<int32_t>(RegionFive().size()))
        return nullptr;
    return &RegionFive()[dimension];
}

}  // namespace

int32_t VELK_GetRatingRegionInfo(int32_t region, char* name, int32_t* dimensions)
{
    Sim::Call call("VELK_GetRatingRegionInfo", region, name, dimensions);
    int32_t result = VELK_OK;
    if (call.Run())
        result = RegionInfo(region, name, dimensions);
    call.OutBytes(name, VELK_RATING_TEXT_SIZE);
    call.Out(dimensions);
    return call.Return(result);
}

int32_t VELK_GetRatingRegionInfoEx(int32_t region, char* name, int32_t* dimensions, int32_t* version)
{
    Sim::Call call("VELK_GetRatingRegionInfoEx", region, name, dimensions, version);
    int32_t result = VELK_OK;
    if (call.Run()) {
        // The version pointer is checked first, so when it is null neither the name nor the count
        // is written. The version is filled in only if the region was found.
        result = version ? RegionInfo(region, name, dimensions) : VELK_ERROR_ARGUMENT;
        if (result == VELK_OK)
            *version = 1;
    }
    call.OutBytes(name, VELK_RATING_TEXT_SIZE);
    call.Out(dimensions);
    call.Out(version);
    return call.Return(result);
}

int32_t VELK_SetRatingRegion(int32_t region, int8_t enable)
{
    Sim::Call call("VELK_SetRatingRegion", region, enable);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (region != 5)
        return call.Return(VELK_ERROR_NOT_FOUND);
    if (!Tv().SetValue("Rrt.Enabled", enable != 0))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_ResetRatingRegion(int32_t region)
{
    Sim::Call call("VELK_ResetRatingRegion", region);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (region != 5)
        return call.Return(VELK_ERROR_NOT_FOUND);
    // Erasing a level's flag unblocks it, because VELK_GetRatingLevel reads an absent flag as 0.
    // The prefix does not match "Rrt.Enabled", so a reset leaves the region switched on or off as
    // it was.
    Tv().EraseValues([](const std::string& key) { return key.starts_with("Rrt.Level."); });
    return call.Return(VELK_OK);
}

int32_t VELK_GetRatingDimensionInfo(int32_t region, int32_t dimension, char* name, int8_t* graduated, int32_t* levels)
{
    Sim::Call call("VELK_GetRatingDimensionInfo", region, dimension, name, graduated, levels);
    int32_t result = VELK_OK;
    if (call.Run()) {
        const Dimension* found = DimensionOf(region, dimension);
        // Null pointers are reported ahead of an unknown dimension, so a call wrong in both ways
        // gets VELK_ERROR_ARGUMENT.
        if (!name || !graduated || !levels) {
            result = VELK_ERROR_ARGUMENT;
        } else if (!found) {
            result = VELK_ERROR_NOT_FOUND;
        } else {
            CopyText(name, VELK_RATING_TEXT_SIZE, found->Name);
            *graduated = found->Graduated;
            *levels = static_cast<int32_t>(found->Levels.size());
        }
    }
    call.OutBytes(name, VELK_RATING_TEXT_SIZE);
    call.Out(graduated);
    call.Out(levels);
    return call.Return(result);
}

// Both buffers must have VELK_RATING_TEXT_SIZE bytes, the abbreviation's too, because CopyText
// clears the full size of each.
int32_t VELK_GetRatingLevelInfo(int32_t region, int32_t dimension, int32_t level, char* abbrev, char* text)
{
    Sim::Call call("VELK_GetRatingLevelInfo", region, dimension, level, abbrev, text);
    int32_t result = VELK_OK;
    if (call.Run()) {
        const Dimension* found = DimensionOf(region, dimension);
        if (!abbrev || !text)
            result = VELK_ERROR_ARGUMENT;
        else if (!found || level < 0 || level >= static_cast<int32_t>(found->Levels.size()))
            result = VELK_ERROR_NOT_FOUND;
        else {
            CopyText(abbrev, VELK_RATING_TEXT_SIZE, found->Levels[level].first);
            CopyText(text, VELK_RATING_TEXT_SIZE, found->Levels[level].second);
        }
    }
    call.OutBytes(abbrev, VELK_RATING_TEXT_SIZE);
    call.OutBytes(text, VELK_RATING_TEXT_SIZE);
    return call.Return(result);
}

int32_t VELK_GetRatingLevel(int32_t region, int32_t dimension, int32_t level, int8_t* blocked)
{
    Sim::Call call("VELK_GetRatingLevel", region, dimension, level, blocked);
    int32_t result = VELK_OK;
    if (call.Run()) {
        // A null result here also guards the level check below, which reads the dimension's levels
        // only after the pointer has been tested.
        const Dimension* found = DimensionOf(region, dimension);
        if (!blocked)
            result = VELK_ERROR_ARGUMENT;
        else if (!found || level < 0 || level >= static_cast<int32_t>(found->Levels.size()))
            result = VELK_ERROR_NOT_FOUND;
        else
            *blocked = static_cast<int8_t>(Tv().Value(Key("Rrt.Level", dimension, level), 0));
    }
    call.Out(blocked);
    return call.Return(result);
}

int32_t VELK_SetRatingLevel(int32_t region, int32_t dimension, int32_t level, int8_t blocked, int8_t graduated)
{
    Sim::Call call("VELK_SetRatingLevel", region, dimension, level, blocked, graduated);
    if (!call.Run())
        return call.Return(VELK_OK);
    const Dimension* found = DimensionOf(region, dimension);
    // Checked before the store, so that no flag is ever kept for a level the table does not have.
    // "Language" has two levels, so level 2 is refused there but accepted for "Violence".
    if (!found || level < 0 || level >= static_cast<int32_t>(found->Levels.size()))
        return call.Return(VELK_ERROR_NOT_FOUND);
    // Any non-zero blocked is stored as 1, under the key that VELK_GetRatingLevel reads and
    // VELK_ResetRatingRegion erases.
    if (!Tv().SetValue(Key("Rrt.Level", dimension, level), blocked != 0))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}
}
