#include "resourcestrings.h"

#include <array>

// Marks a text for xgettext without changing it.
#define N_(text) text

namespace tavrix::strings {
namespace {

struct Row {
    Rs rs;
    const char *id;
    const char *englishDefault;
};

constexpr std::array<Row, ResourceStringCount> Rows{{
    {Rs::Bands, "frmmain.bands", N_("Bands")},
    {Rs::Black, "frmmain.black", N_("black")},
    {Rs::Blue, "frmmain.blue", N_("blue")},
    {Rs::Brown, "frmmain.brown", N_("brown")},
    {Rs::CloseButton, "frmmain.closew", N_("Close")},
    {Rs::Gold, "frmmain.gold", N_("gold")},
    {Rs::Gray, "frmmain.gray", N_("gray")},
    {Rs::Green, "frmmain.green", N_("green")},
    {Rs::NoBand, "frmmain.no_band", N_("no band")},
    {Rs::NoColour, "frmmain.no_colour", N_("no colour")},
    {Rs::Orange, "frmmain.orange", N_("orange")},
    {Rs::Red, "frmmain.red", N_("red")},
    {Rs::Silver, "frmmain.silver", N_("silver")},
    {Rs::Viola, "frmmain.viola", N_("viola")},
    {Rs::Pink, "frmmain.pink", N_("pink")},
    {Rs::White, "frmmain.white", N_("white")},
    {Rs::Yellow, "frmmain.yellow", N_("yellow")},
    {Rs::About, "frmmain.about", N_("About")},
    {Rs::Description, "frmmain.whatis", N_("Colour code decoder")},
    {Rs::Tolerance, "frmmain.tol", N_("tolerance")},
    {Rs::NumberCode, "frmmain.value", N_("number code")},
    {Rs::Licence, "frmmain.licence", N_("Free software under the MIT licence.")},
    // TRANSLATORS: accessible name of a band list: %1 is its band number, %2 what it means.
    {Rs::NumberedBandName, "frmmain.bandname", N_("Band %1: %2")},
    {Rs::FirstDigit, "frmmain.digit1", N_("first digit")},
    {Rs::SecondDigit, "frmmain.digit2", N_("second digit")},
    {Rs::ThirdDigit, "frmmain.digit3", N_("third digit")},
    {Rs::FourthDigit, "frmmain.digit4", N_("fourth digit")},
    {Rs::Multiplier, "frmmain.multiplier", N_("multiplier")},
    {Rs::TempCoefficient, "frmmain.tempco", N_("temperature coefficient")},
    {Rs::WorkingVoltage, "frmmain.voltage", N_("working voltage")},
    {Rs::SuffixLetter, "frmmain.suffix", N_("suffix letter")},
    {Rs::PowerOfTen, "frmmain.power", N_("power of ten")},
    {Rs::ToleranceLetter, "frmmain.letter", N_("tolerance letter")},
    // TRANSLATORS: what a page decodes, shown as its tab's tooltip and in the page menu.
    {Rs::DecodesR1, "frmmain.page_r1", N_("Resistor: 3 bands, two digits and a multiplier")},
    {Rs::DecodesR2, "frmmain.page_r2", N_("Resistor: 4 bands with tolerance")},
    {Rs::DecodesR3, "frmmain.page_r3", N_("Resistor: 5 bands, three digits and tolerance")},
    {Rs::DecodesR4, "frmmain.page_r4",
     N_("Resistor: 6 bands with tolerance and temperature coefficient")},
    {Rs::DecodesC1, "frmmain.page_c1", N_("Capacitor: 3 colours on a drop-shaped body")},
    {Rs::DecodesC2, "frmmain.page_c2", N_("Capacitor: 5 bands with temperature coefficient")},
    {Rs::DecodesC3, "frmmain.page_c3", N_("Capacitor: 5 dots with tolerance and working voltage")},
    {Rs::DecodesC4, "frmmain.page_c4",
     N_("Capacitor: 4 colours with working voltage, in microfarads")},
    {Rs::DecodesC5, "frmmain.page_c5",
     N_("Capacitor: number code of three digits and a tolerance letter")},
    {Rs::DecodesD1, "frmmain.page_d1", N_("Diode: type number 1N, 2 digits and a suffix letter")},
    {Rs::DecodesD2, "frmmain.page_d2", N_("Diode: type number 1N, 3 digits and a suffix letter")},
    {Rs::DecodesD3, "frmmain.page_d3", N_("Diode: type number 1N, 4 digits and a suffix letter")},
    {Rs::DecodesL, "frmmain.page_l", N_("Inductor: 4 bands with tolerance")},
    {Rs::ShowsAbout, "frmmain.page_about", N_("Name, version and licence of the program")},
    // TRANSLATORS: the button at the end of the tab row that lists every page.
    {Rs::AllPages, "frmmain.allpages", N_("All pages")},
    // TRANSLATORS: accessible description of a result line whose bands have changed since.
    {Rs::OutOfDate, "frmmain.outofdate",
     N_("Out of date: press OK or Enter to decode the new selection")},
    // TRANSLATORS: context menu of a result line.
    {Rs::Copy, "frmmain.copy", N_("Copy")},
    {Rs::CopyWithDetails, "frmmain.copydetails", N_("Copy with details")},
    {Rs::FindByValue, "frmmain.find", N_("Find by value…")},
    // TRANSLATORS: the empty find field; %1 is an example typed as users type it.
    {Rs::FindPlaceholder, "frmmain.findhint", N_("Value, e.g. %1")},
    // TRANSLATORS: %1 is the number of the match shown, %2 how many there are.
    {Rs::MatchOf, "frmmain.matchof", N_("Match %1 of %2")},
    {Rs::NoMatch, "frmmain.nomatch", N_("No selection on this page gives this value")},
    // TRANSLATORS: %1 says what is wrong with the typed value, in English.
    {Rs::NotAValue, "frmmain.notvalue", N_("Not a value: %1")},
    // TRANSLATORS: %1 lists the values next to the one searched for.
    {Rs::Nearest, "frmmain.nearest", N_("Nearest: %1")},
    // TRANSLATORS: said with a tab: %1 is the page's position, %2 the number of pages.
    {Rs::PagePosition, "frmmain.position", N_("page %1 of %2")},
    // TRANSLATORS: what each page's picture shows, for screen readers.
    {Rs::DrawingR1, "frmmain.picture_r1", N_("drawing of a three-band resistor")},
    {Rs::DrawingR2, "frmmain.picture_r2", N_("drawing of a four-band resistor")},
    {Rs::DrawingR3, "frmmain.picture_r3", N_("drawing of a five-band resistor")},
    {Rs::DrawingR4, "frmmain.picture_r4", N_("drawing of a six-band resistor")},
    {Rs::DrawingC1, "frmmain.picture_c1",
     N_("drawing of a drop-shaped capacitor with three colours")},
    {Rs::DrawingC2, "frmmain.picture_c2", N_("drawing of a five-band capacitor")},
    {Rs::DrawingC3, "frmmain.picture_c3", N_("drawing of a capacitor with five dots")},
    {Rs::DrawingC4, "frmmain.picture_c4", N_("drawing of a four-band capacitor")},
    {Rs::DrawingC5, "frmmain.picture_c5", N_("drawing of a capacitor with a printed number code")},
    {Rs::DrawingD1, "frmmain.picture_d1", N_("drawing of a diode with three bands")},
    {Rs::DrawingD2, "frmmain.picture_d2", N_("drawing of a diode with four bands")},
    {Rs::DrawingD3, "frmmain.picture_d3", N_("drawing of a diode with five bands")},
    {Rs::DrawingL, "frmmain.picture_l", N_("drawing of a four-band inductor")},
    {Rs::ProgramIcon, "frmmain.icon", N_("program icon")},
    // TRANSLATORS: the arrows that scroll the row of tabs.
    {Rs::ScrollLeft, "frmmain.scroll_left", N_("Scroll left")},
    {Rs::ScrollRight, "frmmain.scroll_right", N_("Scroll right")},
    // TRANSLATORS: why a find text is no query: nothing was typed.
    {Rs::QueryNoValue, "find.no_value", N_("no value")},
    // TRANSLATORS: %1 is the multiplier letter, %2 the text as typed.
    {Rs::QueryUnknownLetter, "find.unknown_letter", N_("unknown multiplier letter '%1' in \"%2\"")},
    // TRANSLATORS: %1 is the text as typed, %2 a value as one would type it, as in 4k7.
    {Rs::QueryNotAValue, "find.not_a_value", N_("\"%1\" is not a value like %2")},
    {Rs::QueryNotATypeNumber, "find.not_a_type_number",
     N_("\"%1\" is not a type number like 1N4148 or 4148B")},
    // TRANSLATORS: %1 is a page's caption, R1 to L.
    {Rs::QueryNoTolerance, "find.no_tolerance", N_("%1 lines show no tolerance")},
    {Rs::QueryNoCoefficient, "find.no_coefficient", N_("%1 lines show no temperature coefficient")},
    {Rs::QueryNoVoltage, "find.no_voltage", N_("%1 lines show no working voltage")},
    {Rs::QueryNotATolerance, "find.not_a_tolerance",
     N_("\"%1\" is not a tolerance like 5%, 0.25pF or -20% +80%")},
    {Rs::QueryNotACoefficient, "find.not_a_coefficient",
     N_("\"%1\" is not a temperature coefficient like 100ppm")},
    {Rs::QueryNothingAfterTC, "find.nothing_after_tc",
     N_("\"TC:\" wants a temperature coefficient after it, like TC: -30")},
    {Rs::QueryTwoCoefficients, "find.two_coefficients",
     N_("more than one temperature coefficient in \"%1\"")},
    {Rs::QueryTwoVoltages, "find.two_voltages", N_("more than one working voltage in \"%1\"")},
    // TRANSLATORS: %1 is the printed code, %2 its letter, %3 the letters there are.
    {Rs::QueryNotAToleranceLetter, "find.not_a_tolerance_letter",
     N_("\"%1\": %2 is not a tolerance letter; the letters are %3")},
    // TRANSLATORS: a line of a result's details: %1 and %2 the least and most, %3 the unit.
    {Rs::DetailRange, "details.range", N_("range: %1 to %2 %3")},
    {Rs::DetailRangeTypeNumber, "details.range_type_number",
     N_("range: none, a type number has no value or tolerance")},
    {Rs::DetailRangeUnknown, "details.range_unknown",
     N_("range: unknown, this tolerance band has no figure at this value")},
    {Rs::DetailRangeNone, "details.range_none", N_("range: none, this code carries no tolerance")},
    // TRANSLATORS: %1 lists the E-series (E6, E12...) the value belongs to.
    {Rs::DetailSeries, "details.series", N_("E-series: %1")},
    // TRANSLATORS: in place of the list of E-series.
    {Rs::DetailSeriesNone, "details.series_none", N_("none")},
    // TRANSLATORS: %1 are the colours read from the other end, %2 the line they give.
    {Rs::DetailReversed, "details.reversed", N_("reversed: %1 = %2")},
    // TRANSLATORS: %1 says why, as in "gold would become the first digit".
    {Rs::DetailUnreadable, "details.unreadable",
     N_("reversed: cannot be read from the other end: %1")},
    // TRANSLATORS: %1 is a colour.
    {Rs::UnreadableFirstDigit, "details.first_digit", N_("%1 would become the first digit")},
    {Rs::UnreadableSecondDigit, "details.second_digit", N_("%1 would become the second digit")},
    {Rs::UnreadableThirdDigit, "details.third_digit", N_("%1 would become the third digit")},
    // TRANSLATORS: %1 is a colour, %2 a band number.
    {Rs::UnreadableBand, "details.band", N_("%1 would become band %2, which has no %1")},
    // TRANSLATORS: %1 says where this program reads a band otherwise than most charts.
    {Rs::DetailNote, "details.note", N_("note: %1")},
    {Rs::NoteThirdDigit8, "details.note_8",
     N_("the third digit 8 is read as x10^8 here; most charts read it as x0.01")},
    {Rs::NoteThirdDigit9, "details.note_9",
     N_("the third digit 9 is read as x10^9 here; most charts read it as x0.1")},
    // TRANSLATORS: shown when a result line is copied after its bands have changed.
    {Rs::CopiedOutOfDate, "frmmain.copiedstale",
     N_("Copied an out-of-date line: press OK or Enter to decode the new selection")},
    // TRANSLATORS: the dialog that reads codes printed on parts instead of bands.
    {Rs::ReadPrintedCode, "frmmain.printed", N_("Read a printed code…")},
    {Rs::PrintedCode, "frmmain.printed_code", N_("Printed code")},
    // TRANSLATORS: the empty code field; the examples are typed as they are.
    {Rs::PrintedCodeHint, "frmmain.printed_hint", N_("Code as printed, e.g. 472, 01C, 104K, 4n7")},
    {Rs::PartKind, "frmmain.part_kind", N_("Kind of part")},
    {Rs::KindResistor, "frmmain.kind_r", N_("resistor")},
    {Rs::KindCapacitor, "frmmain.kind_c", N_("capacitor")},
    {Rs::KindInductor, "frmmain.kind_l", N_("inductor")},
    {Rs::ShowOnColourPage, "frmmain.show_colours", N_("Show on a colour page")},
    // TRANSLATORS: %1 says what is wrong with the typed code, in English.
    {Rs::NotAPrintedCode, "frmmain.notprinted", N_("Not a printed code: %1")},
    // TRANSLATORS: the dialog that reads a resistor's bands from a photo.
    {Rs::ReadFromPhoto, "frmmain.photo", N_("Read from a photo…")},
    // TRANSLATORS: the file dialog's filter; %1 lists the file name patterns.
    {Rs::PhotoFiles, "frmmain.photo_files", N_("Images (%1)")},
    {Rs::PhotoReadings, "frmmain.photo_readings", N_("Readings, most likely first")},
    {Rs::PhotoPicture, "frmmain.photo_picture",
     N_("Photo: click the two ends of the part's body to read it between them")},
    // TRANSLATORS: %1 lists the colours found on the photo, from one end to the other.
    {Rs::PhotoBands, "frmmain.photo_bands", N_("Bands found: %1")},
    // TRANSLATORS: a reading of the photo: %1 is the page (R2), %2 its bands' colours,
    // %3 its line, %4 how sure the reading is.
    {Rs::PhotoCandidate, "frmmain.photo_candidate", N_("%1: %2 = %3; %4")},
    // TRANSLATORS: how sure a reading is; %1 is a whole percentage.
    {Rs::PhotoAlmostCertain, "frmmain.photo_certain", N_("almost certain, %1%")},
    {Rs::PhotoLikely, "frmmain.photo_likely", N_("likely, %1%")},
    {Rs::PhotoPossible, "frmmain.photo_possible", N_("possible, %1%")},
    {Rs::PhotoUnlikely, "frmmain.photo_unlikely", N_("unlikely, %1%")},
    {Rs::PhotoApply, "frmmain.photo_apply", N_("Set the bands")},
    // TRANSLATORS: %1 is how many bands were found, %2 how many readings they give.
    {Rs::PhotoFound, "frmmain.photo_found",
     N_("%1 bands found, %2 readings. Click the two ends of the body to read it between them.")},
    {Rs::PhotoOneEnd, "frmmain.photo_one_end",
     N_("One end marked: click the other end of the body.")},
    // TRANSLATORS: %1 is how many bands were found, %2 how many readings they give.
    {Rs::PhotoFromHint, "frmmain.photo_from_hint",
     N_("Read between the two marked ends: %1 bands, %2 readings. A click moves the nearer end.")},
    {Rs::PhotoNoPart, "frmmain.photo_no_part",
     N_("No part found on the photo: click the two ends of its body.")},
    {Rs::PhotoNoReading, "frmmain.photo_no_reading",
     N_("No reading found: click the two ends of the body.")},
    // TRANSLATORS: in place of a file name, for an image pasted from the clipboard.
    {Rs::PhotoPasted, "frmmain.photo_pasted", N_("the pasted image")},
    // TRANSLATORS: %1 is a file name.
    {Rs::PhotoNotAnImage, "frmmain.photo_not_image",
     N_("%1 is not an image file this program can read.")},
    // TRANSLATORS: %1 is a file name, %2 and %3 its width and height in pixels.
    {Rs::PhotoTooLarge, "frmmain.photo_too_large",
     N_("%1 has %2 × %3 pixels: photos of up to 50 megapixels are read.")},
    // TRANSLATORS: %1 is a file name.
    {Rs::PhotoDamaged, "frmmain.photo_damaged",
     N_("%1 cannot be decoded: the file may be damaged or cut short.")},
    // TRANSLATORS: %1 is a file name, %2 and %3 its width and height in pixels.
    {Rs::PhotoTooSmall, "frmmain.photo_too_small",
     N_("%1 has %2 × %3 pixels: too few to find a part on.")},
    // TRANSLATORS: %1 lists the standard values around one in no series.
    {Rs::DetailNearest, "details.nearest", N_("nearest: %1")},
    // TRANSLATORS: %1 is a series (E24), %2 and %3 its values below and above, %4 the unit.
    {Rs::DetailNearestRow, "details.nearest_row", N_("%1 %2 or %3 %4")},
    // TRANSLATORS: %1 is the kind of part, %2 how its printed code was read.
    {Rs::PrintedReadAs, "details.read_as", N_("read as: %1, %2")},
    // TRANSLATORS: %1 is a tolerance, as in 5%.
    {Rs::PrintedUsualTolerance, "details.usual_tolerance",
     N_("tolerance: not marked; parts with this code are usually +/- %1")},
    // TRANSLATORS: %1 is a colour page (R2), %2 its bands' colours, %3 its line.
    {Rs::PrintedColourPage, "details.colour_page", N_("colour page: %1 %2 = %3")},
    {Rs::PrintedNoColourPage, "details.no_colour_page", N_("colour page: none gives this value")},
    // TRANSLATORS: a colour page whose line cannot show the code's tolerance or voltage:
    // %1 is the page (C3), %2 its bands' colours, %3 the value alone.
    {Rs::PrintedSameValue, "details.same_value", N_("same value: %1 %2 = %3")},
    // TRANSLATORS: %1 is a value with its unit, %2 how the code was read that way.
    {Rs::PrintedAlsoReads, "details.also_reads", N_("also reads as: %1, %2")},
    // TRANSLATORS: %1 is the letter B, C or D after a capacitor code above 10 pF.
    {Rs::PrintedNotATolerance, "details.not_a_tolerance",
     N_("%1 is no tolerance here: B, C and D are +/- 0.1, 0.25 and 0.5 pF, for parts of 10 pF "
        "and below; tantalum makers print C for 16 V")},
    // TRANSLATORS: how a printed code was read, after "read as: resistor, ".
    {Rs::SchemeThreeDigits, "scheme.three_digits",
     N_("three digits: two significant digits and a power of ten, R the point")},
    {Rs::SchemeFourDigits, "scheme.four_digits",
     N_("four digits: three significant digits and a power of ten, R the point")},
    {Rs::SchemeEia96, "scheme.eia96",
     N_("EIA-96: the number of the E96 value and a multiplier letter")},
    {Rs::SchemeCapacitorDigits, "scheme.capacitor_digits",
     N_("three digits in pF: two significant digits and a power of ten, 8 x0.01, 9 x0.1")},
    {Rs::SchemeCapacitorValue, "scheme.capacitor_value",
     N_("the value with its unit letter as the point: p, n, u (R in pF)")},
    {Rs::SchemeCapacitorMicro, "scheme.capacitor_micro",
     N_("a decimal number in uF, as on film capacitors")},
    {Rs::SchemeInductorDigits, "scheme.inductor_digits",
     N_("three digits in uH: two significant digits and a power of ten, R the point")},
    {Rs::SchemeInductorNanohenry, "scheme.inductor_nanohenry", N_("N as the point, in nH")},
    {Rs::SchemeWrittenValue, "scheme.written_value",
     N_("the value with its unit, as written: 47nF, 2.2uF, 4.7kohm, 10uH")},
    {Rs::SchemeLetterAsPoint, "scheme.letter_as_point",
     N_("the multiplier letter as the point: 4K7, 1M5, 47K")},
    {Rs::NoteC5ReadsThirdDigit8, "details.note_c5_8",
     N_("page C5 reads the third digit 8 as x10^8; the charts, and this reading, as x0.01")},
    {Rs::NoteC5ReadsThirdDigit9, "details.note_c5_9",
     N_("page C5 reads the third digit 9 as x10^9; the charts, and this reading, as x0.1")},
    {Rs::NoteC2TolerancePicofarads, "details.note_c2_pf",
     N_("at 10 pF and below the charts give this band's tolerance in pF; the line writes its "
        "figure with %")},
    {Rs::NoteC2NoTolerance, "details.note_c2_none",
     N_("the charts give this colour no tolerance at this value; the line writes -%")},
    {Rs::NoteC3DotsOneColourOn, "details.note_c3",
     N_("the tolerance and voltage dots are read one colour on from the five-dot mica charts: "
        "black is 100V and 1%; the charts give those to brown")},
    // TRANSLATORS: why a text is no printed code: nothing was typed.
    {Rs::PrintedNoCode, "printed.no_code",
     N_("no code: type it as printed, like 472, 01C, 104K or 4R7")},
    // TRANSLATORS: %1 is the code's first characters.
    {Rs::PrintedTooLong, "printed.too_long", N_("%1...: too long for a printed code")},
    // TRANSLATORS: %1 is the code, %2 its letter, %3 the letters there are.
    {Rs::PrintedNotEia96Letter, "printed.not_eia96_letter",
     N_("%1: %2 is not an EIA-96 multiplier letter; the letters are %3")},
    // TRANSLATORS: %1 is the code as typed.
    {Rs::PrintedEia96Range, "printed.eia96_range", N_("%1: EIA-96 values run from 01 to 96")},
    {Rs::PrintedTwoDecimalMarks, "printed.two_marks", N_("%1: two decimal marks")},
    {Rs::PrintedNotAResistorCode, "printed.not_resistor",
     N_("%1: not a resistor code like 472, 4701, 4R7, R47 or 01C")},
    {Rs::PrintedResistorLength, "printed.resistor_length",
     N_("%1: a resistor code has three or four characters, or is 0")},
    {Rs::PrintedNotAToleranceLetter, "printed.not_tolerance_letter",
     N_("%1: %2 is not a tolerance letter; the letters are %3")},
    {Rs::PrintedNotACapacitorCode, "printed.not_capacitor",
     N_("%1: not a capacitor code like 104, 104K, 2A104J, 4n7, 2u2, 47p or 0.1")},
    {Rs::PrintedCapacitorWords, "printed.capacitor_words",
     N_("%1: a capacitor code is one word, with at most a working voltage after it, like 104K "
        "250V")},
    {Rs::PrintedTwoVoltages, "printed.two_voltages", N_("%1: two working voltages")},
    // TRANSLATORS: %1 is the code, %2 its first two characters, %3 the voltage codes there are.
    {Rs::PrintedNotAVoltageCode, "printed.not_voltage_code",
     N_("%1: %2 is not an EIA voltage code; the codes are %3")},
    {Rs::PrintedNotAnInductorCode, "printed.not_inductor",
     N_("%1: not an inductor code like 101, 4R7, 47N or 4N7")},
    {Rs::PrintedInductorPoint, "printed.inductor_point",
     N_("%1: with R as the point an inductor code has three characters, like 4R7 or 10R")},
    {Rs::PrintedResistorOneWord, "printed.resistor_one_word",
     N_("%1: a resistor code is one word")},
    {Rs::PrintedInductorOneWord, "printed.inductor_one_word",
     N_("%1: an inductor code is one word")},
    // TRANSLATORS: %1 is the code, %2 how it reads, as in "a capacitor (100.00 nF)".
    {Rs::PrintedNotResistorReadsAs, "printed.not_resistor_reads_as",
     N_("%1: not a resistor code; it reads as %2")},
    {Rs::PrintedNotCapacitorReadsAs, "printed.not_capacitor_reads_as",
     N_("%1: not a capacitor code; it reads as %2")},
    {Rs::PrintedNotInductorReadsAs, "printed.not_inductor_reads_as",
     N_("%1: not an inductor code; it reads as %2")},
    // TRANSLATORS: %1 is a value with its unit, as in 4.70 ohm.
    {Rs::PrintedAsResistor, "printed.as_resistor", N_("a resistor (%1)")},
    {Rs::PrintedAsCapacitor, "printed.as_capacitor", N_("a capacitor (%1)")},
    {Rs::PrintedAsInductor, "printed.as_inductor", N_("an inductor (%1)")},
    // TRANSLATORS: %1 is the code, %2 the ways it reads.
    {Rs::PrintedAmbiguous, "printed.ambiguous", N_("%1: reads as %2; give the kind")},
    // TRANSLATORS: the last two of a list of the ways a code reads.
    {Rs::PrintedListOr, "printed.list_or", N_("%1 or %2")},
    {Rs::PrintedNotAPrintedCode, "printed.not_printed",
     N_("%1: not a printed code like 472, 4701, 01C, 104K, 2A104J, 4n7, 0.1, 101 or 47N")},
    // TRANSLATORS: the language menu's name.
    {Rs::WebLanguage, "web.language", N_("Language")},
    {Rs::WebCopyright, "web.copyright", N_("Copyright (C) 2026 The Tavrix developers")},
    // TRANSLATORS: labels of the About page's addresses.
    {Rs::WebEmail, "web.email", N_("E-mail:")},
    {Rs::WebWeb, "web.web", N_("Web:")},
    // TRANSLATORS: the find field's label on the web page; / is the key that takes it.
    {Rs::WebFindLabel, "web.find_label", N_("Find by value (key /)")},
    // TRANSLATORS: %1 is an example typed as users type it.
    {Rs::WebFindEmpty, "web.find_empty", N_("Type a value to find, e.g. %1")},
    // TRANSLATORS: copies a link that opens this reading.
    {Rs::WebCopyLink, "web.copy_link", N_("Copy link")},
    // TRANSLATORS: said when a copy is done.
    {Rs::WebCopied, "web.copied", N_("Copied to the clipboard")},
    {Rs::WebLinkCopied, "web.link_copied", N_("Link copied to the clipboard")},
    {Rs::WebNoClipboard, "web.no_clipboard",
     N_("The clipboard cannot be reached here: the text is selected, copy it with Ctrl+C or the "
        "menu")},
    // TRANSLATORS: said when the page has fetched a new version of itself.
    {Rs::WebNewVersion, "web.new_version", N_("A new version of Tavrix is ready.")},
    // TRANSLATORS: the button that loads the new version.
    {Rs::WebReload, "web.reload", N_("Reload")},
    // TRANSLATORS: a list of buttons, each a page where the value typed is found.
    {Rs::WebFoundElsewhere, "web.found_elsewhere", N_("Found on other pages:")},
    // TRANSLATORS: a button's name: %1 is a page's caption, %2 what it decodes.
    {Rs::WebGoToPage, "web.go_to_page", N_("Go to %1: %2")},
    // TRANSLATORS: a button that finds the typed value on every page.
    {Rs::WebFindEverywhere, "web.find_everywhere", N_("Find on every page")},
    // TRANSLATORS: a list of buttons, each a page where the value typed is found.
    {Rs::WebFoundOnPages, "web.found_on_pages", N_("Pages that show this value:")},
    // TRANSLATORS: said when no page's find gives the value typed.
    {Rs::WebFoundNowhere, "web.found_nowhere", N_("No page shows this value")},
}};

// Every row in place and filled: a missing row leaves the last ones empty.
constexpr bool InRsOrder() {
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (static_cast<std::size_t>(Rows[i].rs) != i || !Rows[i].id || !Rows[i].englishDefault)
            return false;
    return true;
}
static_assert(InRsOrder(), "one row per Rs id, in Rs order");

// Each current value starts as its English default.
std::array<i18n::ResourceString, ResourceStringCount> MakeStrings() {
    std::array<i18n::ResourceString, ResourceStringCount> made;
    for (std::size_t i = 0; i < Rows.size(); ++i)
        made[i] = {Rows[i].id, Rows[i].englishDefault, Rows[i].englishDefault};
    return made;
}

std::array<i18n::ResourceString, ResourceStringCount> strings = MakeStrings();

} // namespace

std::span<i18n::ResourceString, ResourceStringCount> ResourceStrings() {
    return strings;
}

const std::string &ResourceText(Rs id) {
    return strings[static_cast<std::size_t>(id)].current;
}

} // namespace tavrix::strings
