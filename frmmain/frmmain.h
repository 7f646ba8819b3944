// Start-up and shut-down of the main window module: what runs before the
// application object exists and after the event loop has returned.
#pragma once

namespace tavrix::frmmain {

// Registers the compiled-in resources, then translates the resource strings
// from the catalogue for the user's language, if there is one.
void InitializeModule();

// Releases the module state: the resource strings return to English.
void FinalizeModule();

} // namespace tavrix::frmmain
