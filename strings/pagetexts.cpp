/*
 * Turns the roles and caption groups of a page's bands into resource ids and index ranges. Callers
 * get Rs ids rather than words, so the text follows whatever strings are current when they look it
 * up.
 */
#include "pagetexts.h"

namespace tavrix::strings {

Rs BandMeaning(const codes::PageInfo &page, std::size_t band) {
    using codes::BandRole;
    // Indexed by DigitPlace, so the order counts: place 0 is the first digit.
    constexpr std::array<Rs, 4> Places{Rs::FirstDigit, Rs::SecondDigit, Rs::ThirdDigit,
                                       Rs::FourthDigit};
    switch (codes::RoleOf(page, band)) {
    case BandRole::Digit:
    case BandRole::PrintedDigit:
        return Places[codes::DigitPlace(page, band)]; // at most four, as the pages assert
    case BandRole::Multiplier:
        return Rs::Multiplier;
    case BandRole::Tolerance:
        return Rs::Tolerance;
    case BandRole::Coefficient:
        return Rs::TempCoefficient;
    case BandRole::Voltage:
        return Rs::WorkingVoltage;
    case BandRole::Suffix:
        return Rs::SuffixLetter;
    case BandRole::PrintedMultiplier:
        return Rs::PowerOfTen;
    case BandRole::ToleranceLetter:
        return Rs::ToleranceLetter;
    }
    // Reached only by a role without a case above.
    return Rs::Tolerance;
}

std::vector<GroupBands> GroupsOf(codes::PageId page) {
    const std::size_t bands = codes::BandCount(codes::PageOf(page));
    std::vector<GroupBands> groups;
    std::size_t first = 0;
    for (const BandGroup &group : TextsOf(page).groups) {
        // The end is exclusive. On C5 the count 3 gives 0 to 3, then the letter's 0 runs from 3 to
        // the band count.
        const std::size_t end = group.count ? first + group.count : bands;
        groups.push_back({group.caption, first, end});
        first = end;
    }
    return groups;
}

bool NumberedBands(const codes::PageInfo &page) {
    for (std::size_t band = 0; band < codes::BandCount(page); ++band) {
        // One printed role settles it; a suffix letter is not among them and leaves the page
        // numbered.
        const codes::BandRole role = codes::RoleOf(page, band);
        if (role == codes::BandRole::PrintedDigit || role == codes::BandRole::PrintedMultiplier ||
            role == codes::BandRole::ToleranceLetter)
            return false;
    }
    return true;
}

} // namespace tavrix::strings
