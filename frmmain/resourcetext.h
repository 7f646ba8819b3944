// A resource string's current value, as the window shows it.
#pragma once

#include "strings/resourcestrings.h"

#include <QString>

namespace tavrix::frmmain {

inline QString Text(Rs id) {
    return QString::fromStdString(ResourceText(id));
}

} // namespace tavrix::frmmain
