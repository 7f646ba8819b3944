# Writes OUTPUT: a C++ source with the texts of the SVG files FILES (a list
# separated by |), each by its file name, for EmbeddedSvg.
string(REPLACE "|" ";" files "${FILES}")
set(entries "")
foreach(file IN LISTS files)
    file(READ ${file} text)
    get_filename_component(name ${file} NAME)
    string(APPEND entries "    {\"${name}\", R\"svg(${text})svg\"},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Made at build time from resources/pictures: do not edit.
#include <array>
#include <string_view>
#include <utility>

namespace tavrix::drawing {

std::string_view EmbeddedSvg(std::string_view file) {
    static constexpr std::pair<std::string_view, std::string_view> Files[] = {
${entries}    };
    for (const auto &[name, text] : Files)
        if (name == file)
            return text;
    return {};
}

} // namespace tavrix::drawing
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
