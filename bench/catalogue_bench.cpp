// The start-up catalogue pass beside glibc's gettext on the same texts and
// files:
//   bench-catalogue write-po COUNT FILE.po       the generated catalogue's source
//   bench-catalogue shipped DOR_HU.mo WORKDIR       the program's own texts
//   bench-catalogue generated FILE.mo COUNT WORKDIR every generated text
// A pass loads the catalogue and looks up every text. glibc keeps a loaded
// catalogue for good, so each of its passes binds a domain of its own (a
// symbolic link to the same file) to load it afresh.
#include "i18n/catalogue.h"
#include "i18n/i18n.h"
#include "strings/resourcestrings.h"

#include <libintl.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::string GeneratedMsgid(int i) {
    return "Generated text number " + std::to_string(i) + " of the large catalogue";
}

bool WritePo(int count, const char *path) {
    std::ofstream po(path);
    po << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (int i = 1; i <= count; ++i)
        po << "msgid \"" << GeneratedMsgid(i) << "\"\nmsgstr \"A nagy katalógus " << i
           << ". generált szövege\"\n\n";
    return bool(po);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename F> double TimeMs(F &&f) {
    const Clock::time_point start = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The texts a pass looks up, as the program holds them.
struct Texts {
    std::vector<tavrix::i18n::ResourceString> strings;
};

// Lays out the catalogue as glibc wants it, one domain name per pass:
// WORKDIR/hu/LC_MESSAGES/DOMAIN.mo.
class GlibcDomains {
public:
    GlibcDomains(const fs::path &workdir, const std::string &stem, const fs::path &mo)
        : dir(workdir / stem)
        , stem(stem)
        , mo(fs::absolute(mo)) {
        fs::remove_all(dir);
        fs::create_directories(dir / "hu" / "LC_MESSAGES");
    }

    std::string Next() {
        std::string domain = stem + std::to_string(next++);
        fs::create_symlink(mo, dir / "hu" / "LC_MESSAGES" / (domain + ".mo"));
        bindtextdomain(domain.c_str(), dir.c_str());
        return domain;
    }

private:
    fs::path dir;
    std::string stem;
    fs::path mo;
    int next = 0;
};

void GlibcPass(const std::string &domain, Texts &texts) {
    for (auto &string : texts.strings) {
        const char *translation = dgettext(domain.c_str(), string.englishDefault);
        if (translation != string.englishDefault)
            string.current = translation;
    }
}

int Translated(const Texts &texts) {
    return int(std::count_if(texts.strings.begin(), texts.strings.end(),
                             [](const auto &s) { return s.current != s.englishDefault; }));
}

void Reset(Texts &texts) {
    for (auto &s : texts.strings)
        s.current = s.englishDefault;
}

// Single lookups in a loaded catalogue first, while glibc's cache of found
// translations is small; then passes, the two readers taking turns.
bool Compare(const char *name, const fs::path &mo, Texts &texts, int passes, GlibcDomains &glibc) {
    tavrix::i18n::Catalogue catalogue;
    catalogue.Load(mo.string());
    const std::string warmDomain = glibc.Next();
    GlibcPass(warmDomain, texts); // loaded before the lookups are timed
    const double lookups = std::max(200'000.0, double(texts.strings.size()));
    const int rounds = int(lookups / double(texts.strings.size()));
    const double perRound = double(rounds) * double(texts.strings.size());
    std::size_t sink = 0;
    const double oursLookup = TimeMs([&] {
                                  for (int r = 0; r < rounds; ++r)
                                      for (const auto &s : texts.strings)
                                          sink += catalogue.Lookup(s.englishDefault).size();
                              }) /
                              perRound;
    const double theirsLookup = TimeMs([&] {
                                    for (int r = 0; r < rounds; ++r)
                                        for (const auto &s : texts.strings)
                                            sink +=
                                                dgettext(warmDomain.c_str(), s.englishDefault)[0];
                                }) /
                                perRound;

    std::vector<double> ours, theirs;
    int oursTranslated = 0, theirsTranslated = 0;
    for (int pass = 0; pass < passes; ++pass) {
        Reset(texts);
        ours.push_back(TimeMs([&] { tavrix::i18n::ApplyCatalogue(mo.string(), texts.strings); }));
        oursTranslated = Translated(texts);
        Reset(texts);
        const std::string domain = glibc.Next();
        theirs.push_back(TimeMs([&] { GlibcPass(domain, texts); }));
        theirsTranslated = Translated(texts);
    }
    std::printf("| %s | %zu | %.3f | %.3f | %.2f x | %.0f | %.0f | %.2f x |\n", name,
                texts.strings.size(), Median(ours), Median(theirs), Median(ours) / Median(theirs),
                oursLookup * 1e6, theirsLookup * 1e6, oursLookup / theirsLookup);
    if (sink == 0 || oursTranslated != theirsTranslated || oursTranslated == 0) {
        std::fprintf(stderr, "%s: the two readers disagree (%d and %d translated)\n", name,
                     oursTranslated, theirsTranslated);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write-po" && argc == 4)
        return WritePo(std::atoi(argv[2]), argv[3]) ? 0 : 1;
    const bool shipped = mode == "shipped" && argc == 4;
    if (!shipped && !(mode == "generated" && argc == 5)) {
        std::fprintf(stderr,
                     "usage: %s write-po COUNT FILE.po | shipped DOR_HU.mo WORKDIR | generated "
                     "FILE.mo COUNT WORKDIR\n",
                     argv[0]);
        return 2;
    }
    // glibc translates only under a locale other than C, in the language of
    // LANGUAGE; the numbers printed stay in the C locale.
    setenv("LANGUAGE", "hu", 1);
    if (!std::setlocale(LC_MESSAGES, "hu_HU.UTF-8") || !std::setlocale(LC_CTYPE, "hu_HU.UTF-8")) {
        std::fprintf(stderr, "the locale hu_HU.UTF-8 is not generated on this machine\n");
        return 1;
    }
    const fs::path mo = argv[2];
    const fs::path workdir = argv[argc - 1];

    Texts texts;
    std::vector<std::string> msgids;
    if (shipped) {
        for (const auto &s : tavrix::strings::ResourceStrings())
            texts.strings.push_back({s.id, s.englishDefault, s.englishDefault});
    } else {
        const int count = std::atoi(argv[3]);
        for (int i = 1; i <= count; ++i)
            msgids.push_back(GeneratedMsgid(i));
        for (const std::string &msgid : msgids)
            texts.strings.push_back({"", msgid.c_str(), msgid});
    }

    std::printf("| catalogue | texts | pass, ours (ms) | pass, glibc (ms) | ratio | lookup, ours "
                "(ns) | lookup, glibc (ns) | ratio |\n|---|---|---|---|---|---|---|---|\n");
    GlibcDomains domains(workdir, mode, mo);
    // glibc's cache of found translations keeps growing with every pass.
    return Compare(shipped ? "shipped dor_hu.mo" : "generated", mo, texts, shipped ? 500 : 5,
                   domains)
               ? 0
               : 1;
}
