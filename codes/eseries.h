// The preferred-number series E6 to E192 as published (IEC 60063), not
// computed: several entries (E24's 2.7 to 4.7 and 8.2, E192's 9.20) differ
// from the rounded geometric series. Two significant digits up to E24,
// three from E48 on.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavrix::codes {

// Each table covers one decade in ascending order, as whole numbers without the decade: 47 serves
// for 4.7, 47 and 470 alike.
inline constexpr std::array<std::int16_t, 6> E6{10, 15, 22, 33, 47, 68};
inline constexpr std::array<std::int16_t, 12> E12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
inline constexpr std::array<std::int16_t, 24> E24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
inline constexpr std::array<std::int16_t, 48> E48{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
inline constexpr std::array<std::int16_t, 96> E96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
// The array size is fixed, so a surplus entry does not compile, while a forgotten one leaves a
// zero at the end and moves the values after the gap down a place.
inline constexpr std::array<std::int16_t, 192> E192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// The span lets arrays of 6 to 192 entries share one element type. It does not own them, so it
// must refer to arrays that outlive it, as the constants above do.
struct ESeries {
    std::string_view name;
    std::span<const std::int16_t> values;
};

// Smallest first.
inline constexpr std::array<ESeries, 6> ESeriesTables{{
    {"E6", E6},
    {"E12", E12},
    {"E24", E24},
    {"E48", E48},
    {"E96", E96},
    {"E192", E192},
}};

// Each series holds every other entry of the next finer one: a typing
// slip in one table breaks the agreement.
constexpr bool EveryOther(std::span<const std::int16_t> coarse,
                          std::span<const std::int16_t> fine) {
    // Comes first because it keeps the index below in range: 6 coarse entries need 12 fine ones,
    // and the last one read is fine[10].
    if (fine.size() != 2 * coarse.size())
        return false;
    // Compares the even places of the finer table: E6's 15 at place 1 must equal E12's entry at
    // place 2.
    for (std::size_t i = 0; i < coarse.size(); ++i)
        if (coarse[i] != fine[2 * i])
            return false;
    return true;
}
static_assert(EveryOther(E6, E12) && EveryOther(E12, E24));
// The chain starts afresh at E48: E24 has two-digit entries, and its 47, written as 470, is not in
// E48, which goes from 464 to 487.
static_assert(EveryOther(E48, E96) && EveryOther(E96, E192));

} // namespace tavrix::codes
