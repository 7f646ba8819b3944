// The translatable texts of the main window module, in their stored order.
// Plain data without Qt: the window, the catalogue tests, the fuzzer and the
// bench share it.
#pragma once

#include "i18n/i18n.h"

#include <cstddef>
#include <span>
#include <string>

namespace tavrix::frmmain {

// One id per row of the table in resourcestrings.cpp, in its order; a
// compile-time check there stops an id without its row, or a row out of order.
enum class Rs {
    Bands,
    Black,
    Blue,
    Brown,
    CloseButton,
    Gold,
    Gray,
    Green,
    NoBand,
    NoColour,
    Orange,
    Red,
    Silver,
    Viola,
    Pink,
    White,
    Yellow,
    About,
    Description,
    Tolerance,
    NumberCode,
    Licence,
    NumberedBandName,
    FirstDigit,
    SecondDigit,
    ThirdDigit,
    FourthDigit,
    Multiplier,
    TempCoefficient,
    WorkingVoltage,
    SuffixLetter,
    PowerOfTen,
    ToleranceLetter,
    DecodesR1,
    DecodesR2,
    DecodesR3,
    DecodesR4,
    DecodesC1,
    DecodesC2,
    DecodesC3,
    DecodesC4,
    DecodesC5,
    DecodesD1,
    DecodesD2,
    DecodesD3,
    DecodesL,
    ShowsAbout,
    AllPages,
    OutOfDate,
    Copy,
    CopyWithDetails,
    FindByValue,
    FindPlaceholder,
    MatchOf,
    NoMatch,
    NotAValue,
    Nearest,
    PagePosition,
    DrawingR1,
    DrawingR2,
    DrawingR3,
    DrawingR4,
    DrawingC1,
    DrawingC2,
    DrawingC3,
    DrawingC4,
    DrawingC5,
    DrawingD1,
    DrawingD2,
    DrawingD3,
    DrawingL,
    ProgramIcon,
    ScrollLeft,
    ScrollRight,
    QueryNoValue,
    QueryUnknownLetter,
    QueryNotAValue,
    QueryNotATypeNumber,
    QueryNoTolerance,
    QueryNoCoefficient,
    QueryNoVoltage,
    QueryNotATolerance,
    QueryNotACoefficient,
    QueryNothingAfterTC,
    QueryTwoCoefficients,
    QueryTwoVoltages,
    QueryNotAToleranceLetter,
    DetailRange,
    DetailRangeTypeNumber,
    DetailRangeUnknown,
    DetailRangeNone,
    DetailSeries,
    DetailSeriesNone,
    DetailReversed,
    DetailUnreadable,
    UnreadableFirstDigit,
    UnreadableSecondDigit,
    UnreadableThirdDigit,
    UnreadableBand,
    DetailNote,
    NoteThirdDigit8,
    NoteThirdDigit9,
    CopiedOutOfDate,
    ReadPrintedCode,
    PrintedCode,
    PrintedCodeHint,
    PartKind,
    KindResistor,
    KindCapacitor,
    KindInductor,
    ShowOnColourPage,
    NotAPrintedCode,
    Count // not a text: the number of them
};

inline constexpr std::size_t ResourceStringCount = static_cast<std::size_t>(Rs::Count);

// All of them, in Rs order, for the catalogue pass.
std::span<i18n::ResourceString, ResourceStringCount> ResourceStrings();

// The current value of one.
const std::string &ResourceText(Rs id);

} // namespace tavrix::frmmain
