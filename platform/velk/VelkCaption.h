#pragma once

// The TV middleware: closed captions, parental ratings (US, Canadian and the
// downloadable region), the parental-lock switch and the front-panel lock.
// Channel and source locks are in VelkChannel.h and VelkSource.h.

#include <cstdint>

extern "C" {

// Caption decoding: 1 analogue (CC1 to CC4) preferred, 2 digital services
// preferred. Style properties of analogue and digital captions by number.
int32_t VELK_SetCaptionDecodeMode(int32_t mode);
int32_t VELK_GetCaptionDecodeMode(int32_t* mode);
int32_t VELK_SetBasicCaptionProperty(int32_t property, int32_t value);
int32_t VELK_GetBasicCaptionProperty(int32_t property, int32_t* value);
int32_t VELK_SetAdvancedCaptionProperty(int32_t property, int32_t value);
int32_t VELK_GetAdvancedCaptionProperty(int32_t property, int32_t* value);
// Preferred services, counted from 1 (CC1 to CC4; digital services 1 to 6).
int32_t VELK_SetPreferredBasicCaptionService(int32_t service);
int32_t VELK_GetPreferredBasicCaptionService(int32_t* service);
int32_t VELK_SetPreferredAdvancedCaptionService(int32_t service);
int32_t VELK_GetPreferredAdvancedCaptionService(int32_t* service);

// The caption service shown in a window: `type` 0 analogue, 1 digital;
// `number` counted from 1.
typedef struct VelkCaptionService {
    int32_t Type;
    int32_t Number;
} VelkCaptionService;
int32_t VELK_SetCaptionService(int32_t window, int32_t type, int32_t number);
int32_t VELK_GetCurrentCaptionService(int32_t window, VelkCaptionService* service);

// What a caption service of the programme carries, 20 bytes.
typedef struct VelkCaptionServiceInfo {
    int32_t Type;        // 0: as asked
    int32_t Number;      // 4
    char Language[4];    // 8: three letters and a NUL
    uint8_t EasyReader;  // 12
    uint8_t Reserved1[3];
    uint8_t WideAspect;  // 16
    uint8_t Reserved2[3];
} VelkCaptionServiceInfo;
// VELK_ERROR_NOT_FOUND when the programme has no such service.
int32_t VELK_GetCaptionServiceInfo(int32_t window, const VelkCaptionService* request, VelkCaptionServiceInfo* info);
// Shows (or hides) a sample of digital captions at (x, y) in the current style.
int32_t VELK_ShowAdvancedSampleCaptionText(int8_t show, const char* text, int32_t length, int32_t x, int32_t y);

// Parental locks: state 2 on, 1 off until the next standby (which turns
// them on again), 0 off; the mask's bit 1 enables the downloadable-region
// blocks.
int32_t VELK_SetParentalLocksState(int32_t state);
int32_t VELK_GetParentalLocksState(int32_t* state);
int32_t VELK_SetParentalLocksMask(uint8_t mask);
int32_t VELK_GetParentalLocksMask(uint8_t* mask);

// US ratings. Age ratings 1 none, 2 TV-G, 3 TV-PG, 4 TV-14, 5 TV-MA; child
// ratings 1 TV-Y, 2 TV-Y7; `content` is a mask of content flags (D bit 24,
// L bit 20, S bit 16, V bit 12, FV bit 4; 0x1111111 all). Movie ratings 1 not
// applicable, 2 G, 3 PG, 4 PG-13, 5 R, 6 NC-17, 7 X, 8 not rated. A write or
// a read touches only the content bits it names (0 for the movie and
// Canadian tables: the whole rating). With `graduated` 1 a block is repeated
// on the stricter ratings of the scale (TV-G to TV-MA, TV-Y to TV-Y7, G to X)
// and an unblock on the milder ones. A programme is blocked by the whole-
// rating flag (0x1) of its rating.
int32_t VELK_SetUsAgeRating(int32_t rating, int32_t content, int8_t lock, int8_t graduated);
int32_t VELK_GetUsAgeRating(int32_t rating, int32_t content, int8_t* locked);
int32_t VELK_SetUsChildRating(int32_t rating, int32_t content, int8_t lock, int8_t graduated);
int32_t VELK_GetUsChildRating(int32_t rating, int32_t content, int8_t* locked);
int32_t VELK_SetUsMovieRating(int32_t rating, int8_t lock, int8_t graduated);
int32_t VELK_GetUsMovieRating(int32_t rating, int8_t* locked);
// Canadian ratings: system 0 English (levels 0 to 6), 1 French (0 to 5).
int32_t VELK_SetCanadaLevel(int32_t system, int32_t level, int8_t lock, int8_t graduated);
int32_t VELK_GetCanadaLevel(int32_t system, int32_t level, int8_t* locked);
// Programmes without a rating.
int32_t VELK_SetUnratedContent(int8_t block);
int32_t VELK_GetUnratedContent(int8_t* block);
// Language of the rating texts: "eng", "spa" or "fre".
int32_t VELK_SetPreferredRatingLanguage(const char* language);

// The rating of the programme on a window, in a block the middleware
// allocates and the caller frees with BKNI_Free. Packed: the entry list
// pointer sits at byte 12.
typedef struct VelkAlternateRating {
    int32_t Dimension;  // 0
    int32_t Level;      // 4
    char Abbrev[21];    // 8
    char Text[151];     // 29
    char Region[12];    // 180
} VelkAlternateRating;  // 192 bytes
typedef struct __attribute__((packed, aligned(4))) VelkChannelRatingBlock {
    int32_t UsRating;                 // 0: US rating code
    int32_t CanadaRating;             // 4: Canadian rating code, 0 none
    int32_t AlternateCount;           // 8
    VelkAlternateRating* Alternates;  // 12: AlternateCount entries, or null
} VelkChannelRatingBlock;
int32_t VELK_GetCurrentChannelRatingInfo(int32_t window, VelkChannelRatingBlock** block);

// The downloadable rating region (region 5) and its dimensions and levels.
// Text buffers must hold VELK_RATING_TEXT_SIZE bytes.
enum { VELK_RATING_TEXT_SIZE = 32 };
int32_t VELK_GetRatingRegionInfo(int32_t region, char* name, int32_t* dimensions);
int32_t VELK_GetRatingRegionInfoEx(int32_t region, char* name, int32_t* dimensions, int32_t* version);
int32_t VELK_SetRatingRegion(int32_t region, int8_t enable);
int32_t VELK_ResetRatingRegion(int32_t region);
int32_t VELK_GetRatingDimensionInfo(int32_t region, int32_t dimension, char* name, int8_t* graduated, int32_t* levels);
int32_t VELK_GetRatingLevelInfo(int32_t region, int32_t dimension, int32_t level, char* abbrev, char* text);
int32_t VELK_GetRatingLevel(int32_t region, int32_t dimension, int32_t level, int8_t* blocked);
int32_t VELK_SetRatingLevel(int32_t region, int32_t dimension, int32_t level, int8_t blocked, int8_t graduated);

// Front-panel key lock.
int32_t VELK_SetFrontPanelLockState(int8_t locked);
int32_t VELK_GetFrontPanelLockState(int8_t* locked);
}
