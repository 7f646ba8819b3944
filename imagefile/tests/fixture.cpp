// Writes the project's own photo of a resistor (yellow, violet, red, gold)
// as a JPEG or PNG file, for the command line's tests:
//   tavrix_photo_fixture FILE.jpg|FILE.png
#include "encode.h"
#include "photo/tests/render.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char **argv) {
    using namespace tavrix;
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrix_photo_fixture FILE.jpg|FILE.png\n");
        return 2;
    }
    photo::test::Scene scene;
    scene.width = 1200;
    scene.height = 800;
    scene.parts.push_back(
        {600,
         400,
         480,
         150,
         -25,
         0xd8c39a,
         {{0.2, codes::Yellow}, {0.34, codes::Viola}, {0.48, codes::Red}, {0.8, codes::Gold}}});
    const auto rgb = photo::test::Render(scene);
    const std::string name = argv[1];
    const auto file = name.ends_with(".png")
                          ? imagefile::test::Png(rgb, scene.width, scene.height)
                          : imagefile::test::Jpeg(rgb, scene.width, scene.height, 85);
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()), std::streamsize(file.size()));
    return 0;
}
