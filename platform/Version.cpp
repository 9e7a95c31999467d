#include "platform/Version.h"

namespace platform {

// Compiled into the library: what a binding's headers say is read from them, this from it.
const char* libraryVersion() { return CAMPAIGN_VERSION_STRING; }

int libraryVersionNumber() { return CAMPAIGN_VERSION_NUMBER; }

}  // namespace platform
