/*
 * Turns the arguments into one mode, its options and its operands, checks that they go together
 * and hands them to the function for that mode. RunCommand reads the arguments twice: once for
 * --json, so that the errors of the second reading already have their form, and once for
 * everything. Run wraps it and has the last word on the status, because an answer counts only when
 * it could be written.
 */
#include "cli.h"

#include "answers/items.h"
#include "command.h"
#include "strings/echoed.h"
#include "tavrix/version.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace tavrix::cli {
namespace {

int RunCommand(const std::vector<std::string_view> &args, std::istream &in, std::ostream &out,
               std::ostream &err) {
    Output output;
    // Before anything can go wrong: what is wrong is JSON too.
    for (const std::string_view arg : args) {
        // Stops where the second loop stops taking options: after "--" the text --json is an
        // operand.
        if (arg == "--")
            break;
        output.json = output.json || arg == "--json";
    }
    bool svg = false; // the drawing instead of the line
    // Decode is the mode without an option of its own and also the mark that none was given yet,
    // so a second mode option is refused even when it repeats the first.
    enum class Mode { Decode, Find, List, Batch, Code, Photo } mode = Mode::Decode;
    std::vector<std::string_view> operands;
    std::optional<std::string_view> hint;
    bool options = true;
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string_view arg = args[at];
        if (options && arg == "--hint") {
            // Refuses a second hint and one with nothing after it; the index can then move on to
            // the value, which the loop will not see as an operand.
            if (hint || at + 1 == args.size())
                return Fail(out, err, output,
                            "--hint takes the two ends of the body once: --hint X1,Y1,X2,Y2");
            hint = args[++at];
        } else if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            // Answers at once, so later arguments are not looked at, but an error in an earlier
            // one has already returned.
            PrintUsage(out);
            return Found;
        } else if (options && arg == "--version") {
            out << Program << " " << Version << "\n";
            return Found;
        } else if (options && arg == "--details") {
            output.details = true;
        } else if (options && arg == "--json") {
            output.json = true;
        } else if (options && arg == "--svg") {
            svg = true;
        } else if (options && (arg == "--find" || arg == "--list" || arg == "--batch" ||
                               arg == "--code" || arg == "--photo")) {
            if (mode != Mode::Decode)
                return Fail(out, err, output,
                            "--find, --list, --batch, --code and --photo do not go together");
            mode = arg == "--find"    ? Mode::Find
                   : arg == "--list"  ? Mode::List
                   : arg == "--code"  ? Mode::Code
                   : arg == "--photo" ? Mode::Photo
                                      : Mode::Batch;
        } else if (options && arg.starts_with("--")) {
            return Fail(out, err, output,
                        "unknown option " + strings::Echoed(arg) +
                            "; tavrix-decode --help lists them");
        } else {
            // A single dash in front does not make an option, -h apart: "-" is the item for no
            // band, as in D1 orange yellow -, and "-20%" is part of a value for --find.
            operands.push_back(arg);
        }
    }
    // This check and the next wait for the end of the loop because the mode may be named after
    // them, as in --svg --find.
    if (hint && mode != Mode::Photo)
        return Fail(out, err, output, "--hint goes with --photo FILE");
    if (svg && mode != Mode::Decode)
        return Fail(out, err, output, "--svg draws one selection: --svg PAGE ITEM...");
    switch (mode) {
    case Mode::List:
        if (operands.size() > 1)
            return Fail(out, err, output, "--list takes at most one page");
        // No operand becomes no caption, which lists every page.
        return List(out, err, output,
                    operands.empty() ? std::nullopt : std::optional<std::string_view>(operands[0]));
    case Mode::Batch:
        if (!operands.empty())
            return Fail(out, err, output,
                        "--batch reads its lines from standard input and takes no operands");
        return Batch(in, out, err, output);
    case Mode::Find: {
        if (operands.size() < 2)
            return Fail(out, err, output,
                        "--find takes a page and a value, for example --find R2 4k7 5%");
        std::string text;
        // Puts together again what the shell split: 4k7 and 5% become "4k7 5%".
        for (std::size_t i = 1; i < operands.size(); ++i)
            text += (i > 1 ? " " : "") + std::string(operands[i]);
        return Find(out, err, output, operands[0], text);
    }
    case Mode::Code:
        if (operands.empty())
            return Fail(out, err, output, "--code takes a printed code, for example --code R 472");
        return ReadCode(out, err, output, operands);
    case Mode::Photo:
        if (operands.size() != 1)
            return Fail(out, err, output,
                        "--photo takes one file, for example --photo resistor.jpg");
        if (output.details)
            return Fail(out, err, output, "--details does not go with --photo");
        return ReadPhoto(out, err, output, operands[0], hint);
    case Mode::Decode:
        break;
    }
    // With nothing to decode the usage goes to err as a mistake, where --help writes it to out;
    // with --json an error object takes its place.
    if (operands.empty()) {
        if (output.json)
            return Fail(out, err, output,
                        "no page and items; tavrix-decode --help shows how to use it");
        PrintUsage(err);
        return Wrong;
    }
    std::vector<std::string_view> items;
    for (std::size_t i = 1; i < operands.size(); ++i) {
        // One argument may hold several items: "yellow, viola, red, gold" in quotes gives four,
        // the same as four arguments.
        const std::vector<std::string_view> parts = answers::ItemWords(operands[i]);
        items.insert(items.end(), parts.begin(), parts.end());
    }
    return Decode(out, err, output, svg, operands[0], items);
}

} // namespace

int Run(const std::vector<std::string_view> &args, std::istream &in, std::ostream &out,
        std::ostream &err) {
    const int status = RunCommand(args, in, out, err);
    // Done once everything written has reached the output; when it cannot
    // (a full disk, a closed output, a reader gone), say so and fail.
    out.flush();
    // The stream keeps its failed state, so a write that failed long before the flush is seen here
    // too.
    if (out)
        return status;
    // Taken before anything is written to err, since that writing may change it. When it is 0 the
    // message leaves out the reason.
    const int error = errno;
    err << Program << ": cannot write the output"
        << (error != 0 ? ": " + std::string(std::strerror(error)) : std::string()) << "\n";
    // Takes the place of the command's own status, even of a success.
    return OutputLost;
}

} // namespace tavrix::cli
