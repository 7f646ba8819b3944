// Typed text as messages repeat it: escaped so that it cannot drive a
// terminal, and cut.
#include "strings/echoed.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tavrix::strings::test {
namespace {

// One row of the table. The name becomes the end of the gtest name through the lambda below, so it
// must be unique and hold only letters, digits and underscores.
struct EchoCase {
    const char *name;
    // A std::string, not a char pointer, because the Nul row carries a zero byte inside the text.
    // That row gives its length, 4, and splits its literal so that the 7 is not read as part of
    // the octal escape.
    std::string typed;
    std::string shown;
};
// gtest prints a parameter with this. Only the name goes out, not the control bytes the row holds.
std::ostream &operator<<(std::ostream &out, const EchoCase &c) {
    return out << c.name;
}

// Repeats a whole byte sequence, where std::string(n, c) repeats a single byte: 40 times \xce\xa9
// is 80 bytes but 40 characters.
std::string Repeated(const std::string &text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

class Echoes : public testing::TestWithParam<EchoCase> {};

TEST_P(Echoes, AreEscapedAndCut) {
    EXPECT_EQ(Echoed(GetParam().typed), GetParam().shown);
}

// The limit of 40 counts characters of the shown text, and the ellipsis comes on top of it. In
// EscapeIsNotCutApart the 38 letters and the four characters of \x1b would make 42, so the escape
// goes as a whole. A backslash is doubled, which keeps a typed \x1b distinct from an escaped
// control byte, and bytes that form no valid UTF-8 are escaped one by one.
INSTANTIATE_TEST_SUITE_P(
    All, Echoes,
    testing::Values(
        EchoCase{"Plain", "4k7 5%", "4k7 5%"}, EchoCase{"Utf8", "4,7 k\xce\xa9", "4,7 k\xce\xa9"},
        EchoCase{"Escape", "\x1b[2J4k7", "\\x1b[2J4k7"},
        EchoCase{"Nul",
                 std::string("4k\0"
                             "7",
                             4),
                 "4k\\x007"},
        EchoCase{"TabNewlineDelete", "a\tb\nc\x7f", "a\\x09b\\x0ac\\x7f"},
        EchoCase{"Backslash", "\\x1b", "\\\\x1b"},
        EchoCase{"C1Control",
                 "a\xc2\x9b"
                 "31m",
                 "a\\u009b31m"},
        EchoCase{"NoUtf8", "a\x9b\xff", "a\\x9b\\xff"},
        EchoCase{"TruncatedSequence", "a\xe2\x80", "a\\xe2\\x80"},
        EchoCase{"Overlong", "\xc0\xaf", "\\xc0\\xaf"},
        EchoCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        EchoCase{"FortyCharacters", std::string(40, '1'), std::string(40, '1')},
        EchoCase{"CutAfterForty", std::string(10000, '1'), std::string(40, '1') + "\xe2\x80\xa6"},
        EchoCase{"CutCountsCharacters", std::string(41, 'x'),
                 std::string(40, 'x') + "\xe2\x80\xa6"},
        EchoCase{"MultibyteCountsOnce", Repeated("\xce\xa9", 40), Repeated("\xce\xa9", 40)},
        EchoCase{"MultibyteCut", Repeated("\xce\xa9", 41),
                 Repeated("\xce\xa9", 40) + "\xe2\x80\xa6"},
        EchoCase{"EscapeIsNotCutApart", std::string(38, 'x') + "\x1b",
                 std::string(38, 'x') + "\xe2\x80\xa6"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrix::strings::test
