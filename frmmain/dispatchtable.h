// The pages in page-index order, as Decode and Form1Create find them: each
// page's result label, band boxes in band order, captions and code.
#pragma once

#include "codes/capacitors.h"
#include "codes/diodes.h"
#include "codes/inductor.h"
#include "codes/lookup.h"
#include "codes/resistors.h"
#include "strings/resourcestrings.h"

#include <array>
#include <span>
#include <string_view>

namespace tavrix::frmmain {

// A caption that Form1Create sets from a resource string.
struct Caption {
    std::string_view label;
    Rs text;
};

// A band box and what its band means, for its accessible name.
struct Band {
    std::string_view box;
    Rs meaning;
};

// One row per page, in page-index order: the key of Decode.
struct PageRow {
    std::string_view tabCaption;
    std::string_view resultLabel;
    std::array<Band, codes::MaxBands> bands; // in band order
    std::array<Caption, 2> captions;
    const codes::PageCode *code;
    bool numberedBands; // C5's boxes are printed digits, not bands
};

inline constexpr Caption Bands(std::string_view label) {
    return {label, Rs::Bands};
}

inline constexpr auto DispatchTable = std::to_array<PageRow>({
    {"R1",
     "Label36",
     {{{"ComboBox28", Rs::FirstDigit},
       {"ComboBox27", Rs::SecondDigit},
       {"ComboBox25", Rs::Multiplier}}},
     {Bands("Label40")},
     &codes::R1Page,
     true},
    {"R2",
     "Label46",
     {{{"ComboBox31", Rs::FirstDigit},
       {"ComboBox30", Rs::SecondDigit},
       {"ComboBox26", Rs::Multiplier},
       {"ComboBox21", Rs::Tolerance}}},
     {Bands("Label47")},
     &codes::R2Page,
     true},
    {"R3",
     "Label7",
     {{{"ComboBox1", Rs::FirstDigit},
       {"ComboBox2", Rs::SecondDigit},
       {"ComboBox3", Rs::ThirdDigit},
       {"ComboBox4", Rs::Multiplier},
       {"ComboBox5", Rs::Tolerance}}},
     {Bands("Label6")},
     &codes::R3Page,
     true},
    {"R4",
     "Label41",
     {{{"ComboBox42", Rs::FirstDigit},
       {"ComboBox41", Rs::SecondDigit},
       {"ComboBox40", Rs::ThirdDigit},
       {"ComboBox39", Rs::Multiplier},
       {"ComboBox38", Rs::Tolerance},
       {"ComboBox43", Rs::TempCoefficient}}},
     {Bands("Label62")},
     &codes::R4Page,
     true},
    {"C1",
     "Label76",
     {{{"ComboBox47", Rs::Multiplier},
       {"ComboBox46", Rs::FirstDigit},
       {"ComboBox45", Rs::SecondDigit}}},
     {Bands("Label70")},
     &codes::C1Page,
     true},
    {"C2",
     "Label10",
     {{{"ComboBox6", Rs::TempCoefficient},
       {"ComboBox7", Rs::FirstDigit},
       {"ComboBox8", Rs::SecondDigit},
       {"ComboBox9", Rs::Multiplier},
       {"ComboBox10", Rs::Tolerance}}},
     {Bands("Label9")},
     &codes::C2Page,
     true},
    {"C3",
     "Label81",
     {{{"ComboBox51", Rs::FirstDigit},
       {"ComboBox50", Rs::SecondDigit},
       {"ComboBox49", Rs::Multiplier},
       {"ComboBox48", Rs::Tolerance},
       {"ComboBox44", Rs::WorkingVoltage}}},
     {Bands("Label71")},
     &codes::C3Page,
     true},
    {"C4",
     "Label83",
     {{{"ComboBox52", Rs::FirstDigit},
       {"ComboBox53", Rs::SecondDigit},
       {"ComboBox54", Rs::Multiplier},
       {"ComboBox55", Rs::WorkingVoltage}}},
     {Bands("Label82")},
     &codes::C4Page,
     true},
    {"C5",
     "Label34",
     {{{"ComboBox24", Rs::FirstDigit},
       {"ComboBox22", Rs::SecondDigit},
       {"ComboBox23", Rs::PowerOfTen},
       {"ComboBox20", Rs::ToleranceLetter}}},
     {{{"Label35", Rs::NumberCode}, {"Label39", Rs::Tolerance}}},
     &codes::C5Page,
     false},
    {"D1",
     "Label58",
     {{{"ComboBox35", Rs::FirstDigit},
       {"ComboBox36", Rs::SecondDigit},
       {"ComboBox37", Rs::SuffixLetter}}},
     {Bands("Label57")},
     &codes::D1Page,
     true},
    {"D2",
     "Label55",
     {{{"ComboBox34", Rs::FirstDigit},
       {"ComboBox33", Rs::SecondDigit},
       {"ComboBox32", Rs::ThirdDigit},
       {"ComboBox29", Rs::SuffixLetter}}},
     {Bands("Label56")},
     &codes::D2Page,
     true},
    {"D3",
     "Label13",
     {{{"ComboBox11", Rs::FirstDigit},
       {"ComboBox12", Rs::SecondDigit},
       {"ComboBox13", Rs::ThirdDigit},
       {"ComboBox14", Rs::FourthDigit},
       {"ComboBox15", Rs::SuffixLetter}}},
     {Bands("Label12")},
     &codes::D3Page,
     true},
    {"L",
     "Label8",
     {{{"ComboBox16", Rs::FirstDigit},
       {"ComboBox17", Rs::SecondDigit},
       {"ComboBox18", Rs::Multiplier},
       {"ComboBox19", Rs::Tolerance}}},
     {Bands("Label11")},
     &codes::LPage,
     true},
    {{}, {}, {}, {}, nullptr, false}, // About
});

// The decoding pages: every row but the last, About's.
inline constexpr std::span<const PageRow, DispatchTable.size() - 1> DecodingPages{
    DispatchTable.data(), DispatchTable.size() - 1};

// Each decoding row names one box per band of its code, and nothing more.
// (No test of a row's code against null: under the sanitizers GCC cannot
// compare an object's address with null at compile time. A decoding row
// without code fails here all the same, when its bands are read.)
constexpr bool RowsFitTheirCode() {
    if (DispatchTable.back().code != nullptr || !DispatchTable.back().resultLabel.empty())
        return false;
    for (const PageRow &row : DecodingPages) {
        if (row.resultLabel.empty())
            return false;
        for (std::size_t band = 0; band < row.bands.size(); ++band)
            if (row.bands[band].box.empty() != (band >= row.code->bands.size()))
                return false;
    }
    return true;
}
static_assert(RowsFitTheirCode(), "a box per band, About last and without code");

// The command line and the find field know the pages by the same captions.
constexpr bool SameAsLookupPages() {
    for (std::size_t page = 0; page < codes::Pages.size(); ++page)
        if (DecodingPages[page].tabCaption != codes::Pages[page].caption ||
            DecodingPages[page].code != codes::Pages[page].code)
            return false;
    return true;
}
static_assert(DecodingPages.size() == codes::Pages.size() && SameAsLookupPages());

} // namespace tavrix::frmmain
