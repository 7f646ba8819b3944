// A resource string's current value, as the window shows it.
#pragma once

#include "strings/resourcestrings.h"

#include <QString>

namespace tavrix::frmmain {

// The window speaks in the strings' words.
using namespace tavrix::strings;

inline QString Text(Rs id) {
    return QString::fromStdString(ResourceText(id));
}

} // namespace tavrix::frmmain
