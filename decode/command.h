// What the modes of tavrix-decode share: the exit statuses, the messages
// for a wrong argument, the page by caption and how an answer is written.
#pragma once

#include "codes/pages.h"

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::cli {

inline constexpr std::string_view Program = "tavrix-decode";

// Exit statuses.
inline constexpr int Found = 0;
inline constexpr int NothingFound = 1;
inline constexpr int Wrong = 2;
inline constexpr int OutputLost = 3;

// Far beyond any line of items: a longer --batch line is wrong, and read
// past without being held.
inline constexpr std::size_t MaxBatchLine = 4096;

// How answers are written: the line alone, with its details, or as JSON.
struct Output {
    bool details = false;
    bool json = false;
};

// The message for a wrong argument, with what would have been right, on
// err; with --json also {"error": message, "status": status} on out. The
// status is returned.
int Fail(std::ostream &out, std::ostream &err, Output output, std::string_view message,
         int status = Wrong);

// Text from the command line or the input as a message repeats it: escaped
// and cut, in quotes.
std::string Quoted(std::string_view text);

// The page with that caption; else nullptr, and error says which pages there are.
const codes::PageInfo *PageNamed(std::string_view caption, std::string &error);

// The colour names the command line writes: the English ones.
codes::ColourNameTable Names();

// The answer for one selection, prefix before its line (find's items and a tab).
void WriteAnswer(std::ostream &out, Output output, const codes::PageInfo &page,
                 const codes::Selection &selection, std::string_view prefix = {});

// The modes, one file each.
int Decode(std::ostream &out, std::ostream &err, Output output, bool svg, std::string_view caption,
           const std::vector<std::string_view> &items);
int Find(std::ostream &out, std::ostream &err, Output output, std::string_view caption,
         const std::string &text);
int List(std::ostream &out, std::ostream &err, Output output,
         std::optional<std::string_view> caption);
int Batch(std::istream &in, std::ostream &out, std::ostream &err, Output output);
int ReadCode(std::ostream &out, std::ostream &err, Output output,
             const std::vector<std::string_view> &operands);
// FILE [--hint X1,Y1,X2,Y2]: the candidates as page and items, tab, line,
// tab, confidence (or JSON); 2 when the file is no image, is damaged, or
// shows no part whose bands a page reads.
int ReadPhoto(std::ostream &out, std::ostream &err, Output output, std::string_view file,
              std::optional<std::string_view> hint);
void PrintUsage(std::ostream &out);

} // namespace tavrix::cli
