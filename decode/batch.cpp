// --batch: PAGE ITEM... lines from standard input, one answer each.
#include "command.h"
#include "json.h"

#include "answers/items.h"

#include <istream>
#include <limits>
#include <ostream>

namespace tavrix::cli {
namespace {

// The next line of in without its newline, at most MaxBatchLine bytes of
// it; false at the end of the input. A longer line is read to its end
// without being held: tooLong says so and line keeps its start.
bool ReadLine(std::istream &in, std::string &line, bool &tooLong) {
    line.assign(MaxBatchLine + 1, '\0');
    in.getline(line.data(), std::streamsize(line.size()));
    auto stored = std::size_t(in.gcount());
    tooLong = false;
    if (in.bad() || (stored == 0 && in.eof()))
        return false;
    if (in.fail()) {
        // MaxBatchLine bytes and no newline yet.
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        tooLong = true;
    } else if (!in.eof()) {
        --stored; // the newline, taken but not stored
    }
    line.resize(stored);
    return true;
}

} // namespace

// Every line answered, a bad one on standard error by its number; an
// empty line out for it keeps the answers in step with the lines in.
// Blank lines and # comments are no lines to answer. Ends as soon as the
// answers can no longer be written.
int Batch(std::istream &in, std::ostream &out, std::ostream &err, Output output) {
    bool wrong = false;
    std::string line;
    bool tooLong = false;
    // Answers go out in blocks, but never wait while the input does.
    const auto flushWhenIdle = [&] {
        if (in.rdbuf()->in_avail() <= 0)
            out.flush();
        return true;
    };
    for (std::size_t number = 1; out && flushWhenIdle() && ReadLine(in, line, tooLong); ++number) {
        if (tooLong) {
            err << Program << ": line " << number << ": longer than " << MaxBatchLine
                << " bytes: " << Quoted(line) << "\n";
            out << "\n";
            wrong = true;
            continue;
        }
        const std::vector<std::string_view> words = answers::ItemWords(line);
        if (words.empty() || words.front().starts_with('#'))
            continue;
        std::string error;
        const codes::PageInfo *page = PageNamed(words[0], error);
        answers::ItemsOutcome read;
        if (page)
            read = answers::ReadItems(*page, {words.begin() + 1, words.end()}, Names());
        if (!read.selection) {
            const std::string &why = page ? read.error : error;
            err << Program << ": line " << number << ": " << why << "\n";
            // In step with the lines in: an empty line, or the error as JSON.
            out << (output.json ? JsonError(why, Wrong, number) : std::string()) << "\n";
            wrong = true;
            continue;
        }
        WriteAnswer(out, output, *page, *read.selection);
    }
    return !out ? OutputLost : wrong ? Wrong : Found;
}

} // namespace tavrix::cli
