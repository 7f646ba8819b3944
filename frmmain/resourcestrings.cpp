/*
 * Keeps the window module's texts in one table, where an Rs value is the index of its entry. An
 * entry carries its id, its English default and the current value, which equals the default until
 * something writes another. The catalogue pass changes entries in place through ResourceStrings,
 * and ResourceText reads them back.
 */
#include "resourcestrings.h"

#include <array>

// Marks a text for xgettext without changing it.
#define N_(text) text

namespace tavrix::frmmain {
namespace {

// Each current value starts as its English default.
i18n::ResourceString Rstr(const char *id, const char *englishDefault) {
    return {id, englishDefault, englishDefault};
}

// The order must be that of Rs, since the compiler does not notice two entries swapped: Rs::Black
// is 1 and finds "black", Rs::ToleranceLetter is 32 and finds the last. A new text needs its
// enumerator at the same place and the size raised.
std::array<i18n::ResourceString, 33> strings{{
    Rstr("frmmain.bands", N_("Bands")),
    Rstr("frmmain.black", N_("black")),
    Rstr("frmmain.blue", N_("blue")),
    Rstr("frmmain.brown", N_("brown")),
    Rstr("frmmain.closew", N_("Close")),
    Rstr("frmmain.gold", N_("gold")),
    Rstr("frmmain.gray", N_("gray")),
    Rstr("frmmain.green", N_("green")),
    Rstr("frmmain.no_band", N_("no band")),
    Rstr("frmmain.no_colour", N_("no colour")),
    Rstr("frmmain.orange", N_("orange")),
    Rstr("frmmain.red", N_("red")),
    Rstr("frmmain.silver", N_("silver")),
    Rstr("frmmain.viola", N_("viola")),
    Rstr("frmmain.pink", N_("pink")),
    Rstr("frmmain.white", N_("white")),
    Rstr("frmmain.yellow", N_("yellow")),
    Rstr("frmmain.about", N_("About")),
    Rstr("frmmain.whatis", N_("Colour code decoder")),
    Rstr("frmmain.tol", N_("tolerance")),
    Rstr("frmmain.value", N_("number code")),
    Rstr("frmmain.licence", N_("Free software under the MIT licence.")),
    // TRANSLATORS: accessible name of a band list: %1 is its band number, %2 what it means.
    Rstr("frmmain.bandname", N_("Band %1: %2")),
    Rstr("frmmain.digit1", N_("first digit")),
    Rstr("frmmain.digit2", N_("second digit")),
    Rstr("frmmain.digit3", N_("third digit")),
    Rstr("frmmain.digit4", N_("fourth digit")),
    Rstr("frmmain.multiplier", N_("multiplier")),
    Rstr("frmmain.tempco", N_("temperature coefficient")),
    Rstr("frmmain.voltage", N_("working voltage")),
    Rstr("frmmain.suffix", N_("suffix letter")),
    Rstr("frmmain.power", N_("power of ten")),
    Rstr("frmmain.letter", N_("tolerance letter")),
}};

} // namespace

std::span<i18n::ResourceString> ResourceStrings() {
    return strings;
}

// No range check: id must be one of the enumerators. The result refers into the table rather than
// to a copy.
const std::string &ResourceText(Rs id) {
    return strings[static_cast<std::size_t>(id)].current;
}

} // namespace tavrix::frmmain
