#include "livedrawings.h"

#include "dispatchtable.h"
#include "drawing/drawings.h"
#include "findcontrol.h"
#include "resources/pictures.h"
#include "resourcetext.h"
#include "strings/colournames.h"
#include "strings/pagetexts.h"

#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>

namespace tavrix::frmmain {
namespace {

// "drawing of a four-band resistor: yellow, viola, red, gold", in the
// window's language; the printed digits where the drawing shows those.
QString WhatItShows(std::size_t page, const std::vector<int> &selection) {
    if (const std::string code = drawing::PrintedCode(page, selection); !code.empty())
        return Text(PageTextTable[page].drawing) + QLatin1StringView(": ") +
               QString::fromStdString(code);
    QStringList names;
    for (const codes::Colour colour : drawing::ChosenColours(page, selection))
        names.append(Text(ColourNameStrings[colour].text));
    return Text(PageTextTable[page].drawing) + QLatin1StringView(": ") +
           names.join(QLatin1StringView(", "));
}

} // namespace

void ShowLiveDrawings(const QTabWidget *pageControl, const std::vector<PageWidgets> &pages,
                      double scale) {
    for (std::size_t index = 0; index < DecodingPages.size() && index < pages.size(); ++index) {
        auto *picture =
            FindControl<QLabel>(pageControl->widget(int(index)), DecodingPages[index].picture);
        const PageWidgets &page = pages[index];
        // The drawing library's text, the one copy of the drawings in the
        // program; as drawn where the page's drawing shows no choice.
        resources::ShowDrawing(
            picture,
            [index, page] {
                return QByteArray::fromStdString(drawing::Svg(index, Selections(page)));
            },
            scale);
        if (!drawing::IsLive(index))
            continue;
        const auto changed = [index, page, picture] {
            resources::Redraw(picture);
            picture->setAccessibleDescription(WhatItShows(index, Selections(page)));
        };
        for (QComboBox *box : page.boxes)
            QObject::connect(box, &QComboBox::currentIndexChanged, picture, changed);
        picture->setAccessibleDescription(WhatItShows(index, Selections(page)));
    }
}

} // namespace tavrix::frmmain
