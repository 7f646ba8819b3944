/*
 * Checks the two steps that bring text to UTF-8: HeaderCharset picks a charset out of header
 * lines, and ToUtf8 converts bytes of a charset or refuses them. Both results are compared as
 * optionals, so an expected failure is a table value like any other. The tables of known answers
 * run on every platform; outside Windows a further test compares ToUtf8 with iconv for the 256
 * values of a byte, one at a time.
 */
#include "i18n/charset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#ifndef _WIN32
#include <iconv.h>
#endif

namespace tavrix::i18n {
namespace {

// The name becomes the end of the test's own name, so it must be unique in its table and hold only
// letters, digits and underscores.
struct HeaderCase {
    const char *name;
    std::string header;
    // nullopt where a charset is named but not recognised; a header that names none expects Utf8
    // instead.
    std::optional<Charset> charset;
};

class HeaderCharsetTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderCharsetTest, NamesTheCharsetOfTheContentTypeLine) {
    EXPECT_EQ(HeaderCharset(GetParam().header), GetParam().charset);
}

// A missing charset and an empty one differ: "text/plain" alone falls back to Utf8, while
// "charset=" with nothing after it gives nullopt. The name has to match whole, so UTF-8X is not
// taken for UTF-8, and a charset on the X-Note line does not count.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderCharsetTest,
    ::testing::Values(
        HeaderCase{"Utf8", "Content-Type: text/plain; charset=UTF-8\n", Charset::Utf8},
        HeaderCase{"AmongOtherLines",
                   "Project-Id-Version: x\nContent-Type: text/plain; charset=ISO-8859-2\n"
                   "Content-Transfer-Encoding: 8bit\n",
                   Charset::Latin2},
        HeaderCase{"LastLineWithoutNewline", "Content-Type: text/plain; charset=CP1250",
                   Charset::Cp1250},
        HeaderCase{"AnyCase", "content-type: text/plain; charset=windows-1252\n", Charset::Cp1252},
        HeaderCase{"CarriageReturn", "Content-Type: text/plain; charset=latin1\r\n",
                   Charset::Latin1},
        HeaderCase{"FollowedByParameter", "Content-Type: text/plain; charset=ISO-8859-1; x=y\n",
                   Charset::Latin1},
        HeaderCase{"Ascii", "Content-Type: text/plain; charset=ASCII\n", Charset::Ascii},
        HeaderCase{"Quoted", "Content-Type: text/plain; charset=\"ISO-8859-2\"\n", Charset::Latin2},
        HeaderCase{"QuotedThenParameter", "Content-Type: text/plain; charset=\"CP1250\"; x=y\n",
                   Charset::Cp1250},
        HeaderCase{"QuotedUnknown", "Content-Type: text/plain; charset=\"KOI8-R\"\n", std::nullopt},
        HeaderCase{"QuoteNotClosed", "Content-Type: text/plain; charset=\"UTF-8\n", std::nullopt},
        HeaderCase{"QuotesAroundNothing", "Content-Type: text/plain; charset=\"\"\n", std::nullopt},
        HeaderCase{"NoHeader", "", Charset::Utf8},
        HeaderCase{"NoContentType", "Language: hu\n", Charset::Utf8},
        HeaderCase{"NoCharset", "Content-Type: text/plain\n", Charset::Utf8},
        HeaderCase{"CharsetOnAnotherLine", "X-Note: charset=KOI8-R\n", Charset::Utf8},
        HeaderCase{"Unknown", "Content-Type: text/plain; charset=KOI8-R\n", std::nullopt},
        HeaderCase{"Placeholder", "Content-Type: text/plain; charset=CHARSET\n", std::nullopt},
        HeaderCase{"Empty", "Content-Type: text/plain; charset=\n", std::nullopt},
        HeaderCase{"Prefix", "Content-Type: text/plain; charset=UTF-8X\n", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

struct ConversionCase {
    const char *name;
    Charset charset;
    std::string text;
    // nullopt means the whole text is refused; an empty string is a success, as the Empty case
    // shows.
    std::optional<std::string> utf8;
};

class ToUtf8Test : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ToUtf8Test, ConvertsEveryByteOrNone) {
    EXPECT_EQ(ToUtf8(GetParam().text, GetParam().charset), GetParam().utf8);
}

// The same letter has different bytes in different charsets: 0xb9 in Latin2 and 0x9a in Cp1250
// both become c5 a1. One undefined byte fails the text around it too, as "a\x98" does. Utf8 text
// is passed on unchecked, even with a stray 0xff. The zero-byte case gives its length, 3, because
// a plain literal would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToUtf8Test,
    ::testing::Values(
        ConversionCase{"Utf8AsItIs", Charset::Utf8, "S\xc3\xa1vok \xff", "S\xc3\xa1vok \xff"},
        ConversionCase{"Latin2Hungarian", Charset::Latin2, "t\xfbr\xe9s \xf5",
                       "t\xc5\xb1r\xc3\xa9s \xc5\x91"},
        ConversionCase{"Latin2Czech", Charset::Latin2, "\xb9\xe8", "\xc5\xa1\xc4\x8d"},
        ConversionCase{"Cp1250Czech", Charset::Cp1250, "\x9a\xe8", "\xc5\xa1\xc4\x8d"},
        ConversionCase{"Cp1250Undefined", Charset::Cp1250, "a\x98", std::nullopt},
        ConversionCase{"Latin1", Charset::Latin1, "\x80\xa0\xff", "\xc2\x80\xc2\xa0\xc3\xbf"},
        ConversionCase{"Cp1252Euro", Charset::Cp1252, "5 \x80", "5 \xe2\x82\xac"},
        ConversionCase{"Cp1252Undefined", Charset::Cp1252, "\x9d", std::nullopt},
        ConversionCase{"AsciiHighByte", Charset::Ascii, "a\x80", std::nullopt},
        ConversionCase{"ZeroAndControls", Charset::Cp1252, std::string("a\0\t", 3),
                       std::string("a\0\t", 3)},
        ConversionCase{"Empty", Charset::Latin2, "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

#ifndef _WIN32
struct IconvCase {
    const char *name;
    Charset charset;
    const char *iconvName;
};

class AgainstIconvTest : public ::testing::TestWithParam<IconvCase> {};

// Every byte converts as glibc's iconv converts it, or fails where it fails.
TEST_P(AgainstIconvTest, EveryByteAgrees) {
    iconv_t converter = iconv_open("UTF-8", GetParam().iconvName);
    // iconv_open's own error value.
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1)); // NOLINT(performance-no-int-to-ptr)
    // An int counts here because a char could not reach 256 to end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        char out[8] = {};
        char *inPointer = &in;
        char *outPointer = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        // Puts the converter back in its initial state, so that a byte that failed cannot affect
        // the next one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const bool converted =
            iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != std::size_t(-1);
        // iconv moves outPointer past what it wrote, so the range is exactly the output: for 0xe9
        // in Latin1 it is the two bytes c3 a9. A zero byte gives a string of length one, not an
        // empty one.
        const std::optional<std::string> expected =
            converted ? std::optional(std::string(out, outPointer)) : std::nullopt;
        EXPECT_EQ(ToUtf8(std::string(1, in), GetParam().charset), expected) << "byte " << byte;
    }
    iconv_close(converter);
}

INSTANTIATE_TEST_SUITE_P(Tables, AgainstIconvTest,
                         ::testing::Values(IconvCase{"Latin1", Charset::Latin1, "ISO-8859-1"},
                                           IconvCase{"Latin2", Charset::Latin2, "ISO-8859-2"},
                                           IconvCase{"Cp1250", Charset::Cp1250, "CP1250"},
                                           IconvCase{"Cp1252", Charset::Cp1252, "CP1252"},
                                           IconvCase{"Ascii", Charset::Ascii, "ASCII"}),
                         [](const auto &info) { return std::string(info.param.name); });
#endif

} // namespace
} // namespace tavrix::i18n
