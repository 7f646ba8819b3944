// A resource string's current value, as the window shows it.
#pragma once

#include "strings/explain.h"
#include "strings/resourcestrings.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::frmmain {

// The window speaks in the strings' words.
using namespace tavrix::strings;

inline QString Text(Rs id) {
    return QString::fromStdString(ResourceText(id));
}

// With its placeholders filled in by the one substitution of every front
// end: what an argument brings is never read again.
inline QString Text(Rs id, std::initializer_list<QString> args) {
    std::vector<std::string> utf8;
    for (const QString &arg : args)
        utf8.push_back(arg.toStdString());
    const std::vector<std::string_view> views(utf8.begin(), utf8.end());
    return QString::fromStdString(Substitute(ResourceText(id), views));
}

} // namespace tavrix::frmmain
