// The thirteen decoding pages as one list: each page's caption, family,
// base unit and bands (each band's role comes from its items' meanings),
// and the items of a band by index or by name.
#pragma once

#include "capacitors.h"
#include "codes.h"
#include "diodes.h"
#include "inductor.h"
#include "resistors.h"
#include "units.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::codes {

// The thirteen decoding pages, in page-index order: every table about
// pages, in every layer, has one row per id in this order.
enum class PageId : std::uint8_t { R1, R2, R3, R4, C1, C2, C3, C4, C5, D1, D2, D3, L };

inline constexpr std::size_t PageCount = std::size_t(PageId::L) + 1;

// A decoding page as the window, the command line and the find know it.
struct PageInfo {
    PageId id;
    std::string_view caption; // the tab caption, "R1" to "L"
    const PageCode *code;
    Family family;
    std::string_view baseUnit;       // "ohm", "pF", "uF", "uH"; "" for diodes
    LineStyle style;                 // how every line of the page ends
    std::span<const UnitStep> units; // its values' units, largest first; none for diodes
};

inline constexpr std::array<PageInfo, PageCount> Pages{{
    {PageId::R1, "R1", &R1Page, Family::Resistor, "ohm", LineStyle::PlusMinusSpaced,
     ResistanceSteps},
    {PageId::R2, "R2", &R2Page, Family::Resistor, "ohm", LineStyle::PlusMinus, ResistanceSteps},
    {PageId::R3, "R3", &R3Page, Family::Resistor, "ohm", LineStyle::PlusMinus, ResistanceSteps},
    {PageId::R4, "R4", &R4Page, Family::Resistor, "ohm", LineStyle::PlusMinusAndPpm,
     ResistanceSteps},
    {PageId::C1, "C1", &C1Page, Family::Capacitor, "pF", LineStyle::ValueOnly, NanoSteps},
    {PageId::C2, "C2", &C2Page, Family::Capacitor, "pF", LineStyle::PercentAndTC, NanoSteps},
    {PageId::C3, "C3", &C3Page, Family::Capacitor, "pF", LineStyle::PercentAndVolts,
     PicoToMilliSteps},
    {PageId::C4, "C4", &C4Page, Family::Capacitor, "uF", LineStyle::VoltsOnly, MicroSteps},
    {PageId::C5, "C5", &C5Page, Family::Capacitor, "pF", LineStyle::WrittenTolerance,
     PicoToMilliSteps},
    {PageId::D1, "D1", &D1Page, Family::Diode, "", LineStyle::TypeNumber, {}},
    {PageId::D2, "D2", &D2Page, Family::Diode, "", LineStyle::TypeNumber, {}},
    {PageId::D3, "D3", &D3Page, Family::Diode, "", LineStyle::TypeNumber, {}},
    {PageId::L, "L", &LPage, Family::Inductor, "uH", LineStyle::PlusMinus, InductanceSteps},
}};

constexpr const PageInfo &PageOf(PageId id) {
    return Pages[std::size_t(id)];
}

// Whether a table about pages has one row per page, row i for page i, so
// that it can be read by PageId. Each such table is checked with it where
// it is defined.
template <typename Row, std::size_t N>
constexpr bool OneRowPerPage(const std::array<Row, N> &rows) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].page != PageId(i))
            return false;
    return N == PageCount;
}

constexpr bool CatalogueInIdOrder() {
    for (std::size_t i = 0; i < Pages.size(); ++i)
        if (Pages[i].id != PageId(i))
            return false;
    return true;
}
static_assert(CatalogueInIdOrder(), "row i of Pages is page i");

// Every band of every page has one role, a page has at most MaxBands and
// at most four digits (the places the bands are named by).
constexpr bool BandsHaveOneRole() {
    for (const PageInfo &page : Pages) {
        if (page.code->bands.size() > MaxBands)
            return false;
        std::size_t digits = 0;
        for (const BandList &band : page.code->bands) {
            if (!OneKindOfItem(band))
                return false;
            const BandRole role = RoleOf(band);
            digits += role == BandRole::Digit || role == BandRole::PrintedDigit ? 1 : 0;
        }
        if (digits > 4)
            return false;
    }
    return true;
}
static_assert(BandsHaveOneRole());

// The page with that caption, in any letter case; nullptr when none has it.
const PageInfo *FindPage(std::string_view caption);

// The page's index in Pages.
std::size_t PageIndex(const PageInfo &page);

// The ColourNames texts the item texts are made of, by Colour: the English
// defaults on the command line, the current (translated) ones in the window.
using ColourNameTable = std::span<const std::string, ColourCount>;

// One selection: the item index of each band, in band order.
using Selection = std::vector<int>;

std::size_t BandCount(const PageInfo &page);
std::size_t ItemCount(const PageInfo &page, std::size_t band);
BandRole RoleOf(const PageInfo &page, std::size_t band);
// The place of a digit band among the page's digit bands, from 0.
std::size_t DigitPlace(const PageInfo &page, std::size_t band);
std::string ItemText(const PageInfo &page, std::size_t band, int item, ColourNameTable names);
std::vector<std::string> ItemTexts(const PageInfo &page, std::size_t band, ColourNameTable names);
// The item text of each band of the selection, in band order.
std::vector<std::string> SelectionTexts(const PageInfo &page, BandSelection selection,
                                        ColourNameTable names);

// The item index of a text in a band's list: an item text in any letter
// case, or one of the aliases violet, grey, none and "-". -1 when the band
// has no such item.
int ResolveItem(const PageInfo &page, std::size_t band, std::string_view text,
                ColourNameTable names);

// The item a digit key picks in a band's list: the colour of that digit
// (2 red, 8 gray), which in a multiplier list is also its power of ten; in
// C5's printed lists the digit itself. -1 when the list has none.
int ItemForDigit(const BandList &band, int digit);

// What the page's line says for a selection, and the line itself, as the
// window shows it.
Reading Read(const PageInfo &page, BandSelection selection);
std::string DecodeLine(const PageInfo &page, BandSelection selection);

} // namespace tavrix::codes
