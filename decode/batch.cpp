// --batch: PAGE ITEM... lines from standard input, one answer each.
#include "command.h"

#include "answers/items.h"

#include <istream>
#include <ostream>

namespace tavrix::cli {

// Every line answered, a bad one on standard error by its number; an
// empty line out for it keeps the answers in step with the lines in.
// Blank lines and # comments are no lines to answer.
int Batch(std::istream &in, std::ostream &out, std::ostream &err, Output output) {
    bool wrong = false;
    std::string line;
    // Answers go out in blocks, but never wait while the input does.
    const auto flushWhenIdle = [&] {
        if (in.rdbuf()->in_avail() <= 0)
            out.flush();
        return true;
    };
    for (std::size_t number = 1; flushWhenIdle() && std::getline(in, line); ++number) {
        const std::vector<std::string_view> words = answers::ItemWords(line);
        if (words.empty() || words.front().starts_with('#'))
            continue;
        std::string error;
        const codes::PageInfo *page = PageNamed(words[0], error);
        answers::ItemsOutcome read;
        if (page)
            read = answers::ReadItems(*page, {words.begin() + 1, words.end()}, Names());
        if (!read.selection) {
            err << Program << ": line " << number << ": " << (page ? read.error : error) << "\n";
            out << "\n";
            wrong = true;
            continue;
        }
        WriteAnswer(out, output, *page, *read.selection);
    }
    return wrong ? Wrong : Found;
}

} // namespace tavrix::cli
