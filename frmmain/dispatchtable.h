// The pages in page-index order, as Decode and Form1Create find them: each
// page's result label, band boxes in band order, captions, picture and page.
#pragma once

#include "codes/pages.h"
#include "strings/pagetexts.h"

#include <array>
#include <span>
#include <string_view>

namespace tavrix::frmmain {

// The window speaks in the strings' words.
using namespace tavrix::strings;

// One row per page, in page-index order: the key of Decode. What binds a
// page of the core to the widgets of the form; what the page and its bands
// are comes from the core and the strings.
struct PageRow {
    std::string_view resultLabel;
    std::array<std::string_view, codes::MaxBands> boxes; // in band order
    std::array<std::string_view, 2> captions; // a label per group of boxes, as strings' groups
    std::string_view picture;                 // the label that shows the page's drawing
    const codes::PageInfo *page;              // nullptr for About
};

inline constexpr auto DispatchTable = std::to_array<PageRow>({
    {"Label36",
     {{"ComboBox28", "ComboBox27", "ComboBox25"}},
     {"Label40"},
     "Image4",
     &codes::Pages[0]},
    {"Label46",
     {{"ComboBox31", "ComboBox30", "ComboBox26", "ComboBox21"}},
     {"Label47"},
     "Image5",
     &codes::Pages[1]},
    {"Label7",
     {{"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5"}},
     {"Label6"},
     "Image6",
     &codes::Pages[2]},
    {"Label41",
     {{"ComboBox42", "ComboBox41", "ComboBox40", "ComboBox39", "ComboBox38", "ComboBox43"}},
     {"Label62"},
     "Image7",
     &codes::Pages[3]},
    {"Label76",
     {{"ComboBox47", "ComboBox46", "ComboBox45"}},
     {"Label70"},
     "Image14",
     &codes::Pages[4]},
    {"Label10",
     {{"ComboBox6", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"}},
     {"Label9"},
     "Image8",
     &codes::Pages[5]},
    {"Label81",
     {{"ComboBox51", "ComboBox50", "ComboBox49", "ComboBox48", "ComboBox44"}},
     {"Label71"},
     "Image15",
     &codes::Pages[6]},
    {"Label83",
     {{"ComboBox52", "ComboBox53", "ComboBox54", "ComboBox55"}},
     {"Label82"},
     "Image16",
     &codes::Pages[7]},
    {"Label34",
     {{"ComboBox24", "ComboBox22", "ComboBox23", "ComboBox20"}},
     {"Label35", "Label39"},
     "Image9",
     &codes::Pages[8]},
    {"Label58",
     {{"ComboBox35", "ComboBox36", "ComboBox37"}},
     {"Label57"},
     "Image10",
     &codes::Pages[9]},
    {"Label55",
     {{"ComboBox34", "ComboBox33", "ComboBox32", "ComboBox29"}},
     {"Label56"},
     "Image11",
     &codes::Pages[10]},
    {"Label13",
     {{"ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14", "ComboBox15"}},
     {"Label12"},
     "Image12",
     &codes::Pages[11]},
    {"Label8",
     {{"ComboBox16", "ComboBox17", "ComboBox18", "ComboBox19"}},
     {"Label11"},
     "Image13",
     &codes::Pages[12]},
    {{}, {}, {}, {}, nullptr}, // About
});

// The decoding pages: every row but the last, About's.
inline constexpr std::span<const PageRow, DispatchTable.size() - 1> DecodingPages{
    DispatchTable.data(), DispatchTable.size() - 1};

// Each decoding row is its page's, names one box per band of that page and
// nothing more, and a picture. (No test of a row's page against null: under
// the sanitizers GCC cannot compare an object's address with null at
// compile time. A decoding row without a page fails here all the same.)
constexpr bool RowsFitTheirPages() {
    if (DispatchTable.back().page != nullptr || !DispatchTable.back().resultLabel.empty())
        return false;
    for (std::size_t index = 0; index < DecodingPages.size(); ++index) {
        const PageRow &row = DecodingPages[index];
        if (row.page != &codes::Pages[index] || row.resultLabel.empty() || row.picture.empty())
            return false;
        for (std::size_t band = 0; band < row.boxes.size(); ++band)
            if (row.boxes[band].empty() != (band >= row.page->code->bands.size()))
                return false;
        const std::size_t groups = TextsOf(row.page->id).groups.size();
        for (std::size_t label = 0; label < row.captions.size(); ++label)
            if (row.captions[label].empty() != (label >= groups))
                return false;
    }
    return true;
}
static_assert(DecodingPages.size() == codes::Pages.size() && RowsFitTheirPages(),
              "a row per page with a box per band and a caption per group, About last "
              "and without a page");

} // namespace tavrix::frmmain
