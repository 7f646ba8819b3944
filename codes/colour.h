// The colours band lists are made of, and the families of parts.
#pragma once

#include <cstdint>

namespace tavrix::codes {

// Positions in ColourNames; every band list is a run of these.
enum Colour : std::uint8_t {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Viola,
    Gray,
    White,
    Silver,
    Gold,
    NoColour,
    NoBand,
    Pink,
    ColourCount // not a colour: the number of them
};

// What a part is: the pages' families, and the kinds of part a printed
// code is read as (all but diodes).
enum class Family : std::uint8_t { Resistor, Capacitor, Diode, Inductor };

} // namespace tavrix::codes
