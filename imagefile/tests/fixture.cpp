// Writes the project's own photo of a resistor (yellow, violet, red, gold)
// as a JPEG or PNG file, for the command line's tests:
//   tavrix_photo_fixture FILE.jpg|FILE.png [WIDTH]
// WIDTH (default 1200) scales the whole photo.
#include "encode.h"
#include "photo/tests/render.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char **argv) {
    using namespace tavrix;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tavrix_photo_fixture FILE.jpg|FILE.png [WIDTH]\n");
        return 2;
    }
    const double k = argc == 3 ? std::atoi(argv[2]) / 1200.0 : 1;
    if (k <= 0 || k > 10) {
        std::fprintf(stderr, "tavrix_photo_fixture: WIDTH from 1 to 12000\n");
        return 2;
    }
    photo::test::Scene scene;
    scene.width = int(1200 * k);
    scene.height = int(800 * k);
    scene.parts.push_back(
        {600 * k,
         400 * k,
         480 * k,
         150 * k,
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
