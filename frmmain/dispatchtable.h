// The decoding pages as Decode and Form1Create find them on the form: each
// page's result label, band boxes in band order, captions and picture, by
// the page's id. The About page follows them and has no row.
#pragma once

#include "codes/pages.h"
#include "strings/pagetexts.h"

#include <array>
#include <string_view>

namespace tavrix::frmmain {

// The window speaks in the strings' words.
using namespace tavrix::strings;

// What binds a page of the core to the widgets of the form; what the page
// and its bands are comes from the core and the strings.
struct PageRow {
    codes::PageId page;
    std::string_view resultLabel;
    std::array<std::string_view, codes::MaxBands> boxes; // in band order
    std::array<std::string_view, 2> captions; // a label per group of boxes, as strings' groups
    std::string_view picture;                 // the label that shows the page's drawing
};

inline constexpr std::array<PageRow, codes::PageCount> DecodingPages{{
    {.page = codes::PageId::R1,
     .resultLabel = "Label36",
     .boxes = {"ComboBox28", "ComboBox27", "ComboBox25"},
     .captions = {"Label40"},
     .picture = "Image4"},
    {.page = codes::PageId::R2,
     .resultLabel = "Label46",
     .boxes = {"ComboBox31", "ComboBox30", "ComboBox26", "ComboBox21"},
     .captions = {"Label47"},
     .picture = "Image5"},
    {.page = codes::PageId::R3,
     .resultLabel = "Label7",
     .boxes = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5"},
     .captions = {"Label6"},
     .picture = "Image6"},
    {.page = codes::PageId::R4,
     .resultLabel = "Label41",
     .boxes = {"ComboBox42", "ComboBox41", "ComboBox40", "ComboBox39", "ComboBox38", "ComboBox43"},
     .captions = {"Label62"},
     .picture = "Image7"},
    {.page = codes::PageId::C1,
     .resultLabel = "Label76",
     .boxes = {"ComboBox47", "ComboBox46", "ComboBox45"},
     .captions = {"Label70"},
     .picture = "Image14"},
    {.page = codes::PageId::C2,
     .resultLabel = "Label10",
     .boxes = {"ComboBox6", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"},
     .captions = {"Label9"},
     .picture = "Image8"},
    {.page = codes::PageId::C3,
     .resultLabel = "Label81",
     .boxes = {"ComboBox51", "ComboBox50", "ComboBox49", "ComboBox48", "ComboBox44"},
     .captions = {"Label71"},
     .picture = "Image15"},
    {.page = codes::PageId::C4,
     .resultLabel = "Label83",
     .boxes = {"ComboBox52", "ComboBox53", "ComboBox54", "ComboBox55"},
     .captions = {"Label82"},
     .picture = "Image16"},
    {.page = codes::PageId::C5,
     .resultLabel = "Label34",
     .boxes = {"ComboBox24", "ComboBox22", "ComboBox23", "ComboBox20"},
     .captions = {"Label35", "Label39"},
     .picture = "Image9"},
    {.page = codes::PageId::D1,
     .resultLabel = "Label58",
     .boxes = {"ComboBox35", "ComboBox36", "ComboBox37"},
     .captions = {"Label57"},
     .picture = "Image10"},
    {.page = codes::PageId::D2,
     .resultLabel = "Label55",
     .boxes = {"ComboBox34", "ComboBox33", "ComboBox32", "ComboBox29"},
     .captions = {"Label56"},
     .picture = "Image11"},
    {.page = codes::PageId::D3,
     .resultLabel = "Label13",
     .boxes = {"ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14", "ComboBox15"},
     .captions = {"Label12"},
     .picture = "Image12"},
    {.page = codes::PageId::L,
     .resultLabel = "Label8",
     .boxes = {"ComboBox16", "ComboBox17", "ComboBox18", "ComboBox19"},
     .captions = {"Label11"},
     .picture = "Image13"},
}};

constexpr const PageRow &RowOf(codes::PageId page) {
    return DecodingPages[std::size_t(page)];
}

// The page control holds the decoding pages in PageId order, then About.
inline constexpr std::size_t AboutIndex = DecodingPages.size();

// Each row names a result label, one box per band of its page and nothing
// more, a caption per group of its boxes, and a picture.
constexpr bool RowsFitTheirPages() {
    for (const PageRow &row : DecodingPages) {
        if (row.resultLabel.empty() || row.picture.empty())
            return false;
        const std::size_t bands = codes::PageOf(row.page).code->bands.size();
        for (std::size_t band = 0; band < row.boxes.size(); ++band)
            if (row.boxes[band].empty() != (band >= bands))
                return false;
        const std::size_t groups = TextsOf(row.page).groups.size();
        for (std::size_t label = 0; label < row.captions.size(); ++label)
            if (row.captions[label].empty() != (label >= groups))
                return false;
    }
    return true;
}
static_assert(codes::OneRowPerPage(DecodingPages) && RowsFitTheirPages(),
              "a row per page, in PageId order, with a box per band and a caption per group");

} // namespace tavrix::frmmain
