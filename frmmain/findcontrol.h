// Finds the form's controls by the names the tables give.
#pragma once

#include <QLatin1StringView>
#include <QWidget>

#include <string_view>

namespace tavrix::frmmain {

// The control of that name and type within parent. A name that the form
// does not hold stops the program at once, naming it, so that a mistyped
// table entry fails at start-up and not far from its cause.
template <typename Widget> Widget *FindControl(const QWidget *parent, std::string_view name) {
    auto *widget =
        parent->findChild<Widget *>(QLatin1StringView(name.data(), qsizetype(name.size())));
    if (!widget)
        qFatal("TForm1 has no control named %.*s", int(name.size()), name.data());
    return widget;
}

} // namespace tavrix::frmmain
