// Feeds arbitrary bytes to the catalogue reader twice: as an MO image in
// memory, and as a file that goes through the whole start-up pass (open,
// checks, read, charset, lookups); the two must agree.
#include "i18n/catalogue.h"
#include "i18n/i18n.h"
#include "i18n/placeholders.h"
#include "strings/resourcestrings.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tavrix::i18n::Catalogue;
using tavrix::i18n::ResourceString;

// A few keys that tend to sit next to the program's own: empty, with a
// context, not ASCII.
constexpr std::string_view kNeighbourKeys[] = {
    "",
    "colour\x04gold",
    "wei\xc3\x9f",
};

// The translation of key, the same from both readings of the same bytes,
// never with a zero byte or longer than a translation may be. Converting it
// reads every byte, so the sanitizer sees any that lies outside the image.
std::string CheckedTranslation(const Catalogue &inMemory, const Catalogue &fromFile,
                               std::string_view key) {
    std::string translation = inMemory.Translation(key);
    if (translation != fromFile.Translation(key) || translation.find('\0') != std::string::npos ||
        translation.size() > tavrix::i18n::kMaxTranslationBytes)
        __builtin_trap();
    return translation;
}

// The file the start-up pass reads: one per fuzzing process, written anew
// for each input and removed at exit.
const std::string &CatalogueFile() {
    static const std::string path = [] {
        const char *folder = std::getenv("TMPDIR");
        std::string name = std::string(folder && *folder ? folder : "/tmp") + "/tavrix-fuzz-XXXXXX";
        const int file = mkstemp(name.data());
        if (file < 0)
            __builtin_trap();
        close(file);
        return name;
    }();
    static const bool removedAtExit = [] {
        return std::atexit([] { std::remove(CatalogueFile().c_str()); }) == 0;
    }();
    (void)removedAtExit;
    return path;
}

void Write(const std::string &path, std::string_view bytes) {
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string image(reinterpret_cast<const char *>(data), size);
    const std::string &path = CatalogueFile();
    Write(path, image);

    Catalogue inMemory;
    Catalogue fromFile;
    const bool parsed = inMemory.Parse(image);
    if (fromFile.Load(path) != parsed)
        __builtin_trap();

    std::vector<ResourceString> strings(tavrix::strings::ResourceStrings().begin(),
                                        tavrix::strings::ResourceStrings().end());
    tavrix::i18n::ApplyCatalogue(path, strings);
    for (const ResourceString &string : strings) {
        const std::string translation =
            CheckedTranslation(inMemory, fromFile, string.englishDefault);
        const bool used = !translation.empty() &&
                          tavrix::i18n::SamePlaceholders(string.englishDefault, translation);
        if (string.current != (used ? translation : string.englishDefault))
            __builtin_trap();
    }
    for (const std::string_view key : kNeighbourKeys)
        CheckedTranslation(inMemory, fromFile, key);
    return 0;
}
