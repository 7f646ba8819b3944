// Start-up and shut-down of the main window module: what runs before the
// application object exists and after the event loop has returned.
#pragma once

#include <string>

namespace tavrix::frmmain {

// Registers the compiled-in resources, then translates the resource strings
// from the catalogue for the user's language, if there is one.
void InitializeModule();

// Releases the module state.
void FinalizeModule();

// The language code of this run, set by InitializeModule.
const std::string &LanguageCode();

} // namespace tavrix::frmmain
