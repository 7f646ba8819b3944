#include "frmmain.h"

#include "i18n/i18n.h"
#include "resources/pictures.h"
#include "strings/resourcestrings.h"

namespace tavrix::frmmain {
namespace {

void Localise() {
    const std::string executable = i18n::ExecutablePath();
    // Without the executable's own folder, a relative path would read from
    // the working directory instead.
    if (!executable.empty())
        i18n::ApplyFirstCatalogue(executable, i18n::GetLanguageCodes(), strings::ResourceStrings());
}

} // namespace

void InitializeModule() {
    resources::RegisterResources();
    Localise();
}

void FinalizeModule() {
    for (i18n::ResourceString &string : strings::ResourceStrings())
        string.current = string.englishDefault;
}

} // namespace tavrix::frmmain
