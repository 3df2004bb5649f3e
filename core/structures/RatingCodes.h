#pragma once

#include <cstdint>

// The middleware's rating codes as the rating screens write and read them.
namespace Constants {

// The US TV parental guidelines: the children group (TV-Y, TV-Y7) and the
// age group (TV-G to TV-MA) are separate tables, numbered alike.
inline constexpr int32_t VELK_US_TV_CHILD_RATING_Y = 1;
inline constexpr int32_t VELK_US_TV_CHILD_RATING_Y7 = 2;
inline constexpr int32_t VELK_US_TV_AGE_RATING_G = 2;
inline constexpr int32_t VELK_US_TV_AGE_RATING_PG = 3;
inline constexpr int32_t VELK_US_TV_AGE_RATING_14 = 4;
inline constexpr int32_t VELK_US_TV_AGE_RATING_MA = 5;

// The content word: one hexadecimal digit per descriptor. A whole rating
// sets every digit (digit 5 names no descriptor); its lock is read as the
// no-descriptor digit.
inline constexpr int32_t VELK_US_TV_CONTENT_RATING_NONE = 0x1;
inline constexpr int32_t VELK_US_TV_CONTENT_RATING_D = 0x10;
inline constexpr int32_t VELK_US_TV_CONTENT_RATING_L = 0x100;
inline constexpr int32_t VELK_US_TV_CONTENT_RATING_S = 0x1000;
inline constexpr int32_t VELK_US_TV_CONTENT_RATING_V = 0x10000;
inline constexpr int32_t VELK_US_TV_CONTENT_RATING_FV = 0x1000000;
inline constexpr int32_t VELK_US_TV_CONTENT_RATING_ALL = 0x1111111;

// The MPAA movie ratings.
inline constexpr int32_t VELK_US_MOVIE_RATING_G = 2;
inline constexpr int32_t VELK_US_MOVIE_RATING_PG = 3;
inline constexpr int32_t VELK_US_MOVIE_RATING_PG13 = 4;
inline constexpr int32_t VELK_US_MOVIE_RATING_R = 5;
inline constexpr int32_t VELK_US_MOVIE_RATING_NC17 = 6;
inline constexpr int32_t VELK_US_MOVIE_RATING_X = 7;

// The two Canadian systems; a system's levels count from 1 (level 0, the
// exempt programmes, has no lock).
inline constexpr int32_t VELK_CANADA_DIMENSION_ENGLISH = 0;
inline constexpr int32_t VELK_CANADA_DIMENSION_FRENCH = 1;

}  // namespace Constants
