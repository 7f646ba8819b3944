#include "diodes.h"

namespace tavrix::codes {

void DecodeTypeNumber(DecodeRun &run, BandSelection bands) {
    run.ResultText = "1N";
    for (int digit : bands.first(bands.size() - 1))
        run.ResultText += char('0' + digit);
    const int suffix = bands.back();
    if (suffix >= 0 && std::size_t(suffix) < SuffixLetters.size())
        run.ResultText += SuffixLetters[std::size_t(suffix)].meaning.text;
}

} // namespace tavrix::codes
