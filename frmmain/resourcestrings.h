// The translatable texts of the main window module, in their stored order.
#pragma once

#include "i18n/i18n.h"

#include <span>
#include <string>

namespace tavrix::frmmain {

enum class Rs {
    Bands,
    Black,
    Blue,
    Brown,
    CloseW,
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
    WhatIs,
    Tol,
    Value,
    Licence,
    BandName,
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
};

// All of them, for the catalogue pass.
std::span<i18n::ResourceString> ResourceStrings();

// The current value of one.
const std::string &ResourceText(Rs id);

} // namespace tavrix::frmmain
