// tvr_assetgen: paints every picture the game reads into the folder given as
// the first argument (the build folder). Each art module registers itself with
// TVR_ART_MODULE in its own source file; they run in name order.
//
//     tvr_assetgen <folder> [--contact-sheet <file.png>]
//
// With --contact-sheet it also writes one PNG showing every picture it painted.
#include "art.h"
#include "contact_sheet.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const bool sheetWanted = argc == 4 && std::strcmp(argv[2], "--contact-sheet") == 0;
    if (argc != 2 && !sheetWanted) {
        std::fprintf(stderr, "usage: tvr_assetgen <output folder> [--contact-sheet <file.png>]\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "tvr_assetgen: cannot create %s\n", argv[1]);
        return 1;
    }
    auto& all = tvr::art::modules();
    std::sort(all.begin(), all.end(),
              [](const tvr::art::Module& a, const tvr::art::Module& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const auto& m : all) {
        std::printf("tvr_assetgen: %s\n", m.name);
        m.fn(out);
    }
    if (sheetWanted && !tvr::art::writeContactSheet(out, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "tvr_assetgen: cannot write the contact sheet %s\n", argv[3]);
        return 1;
    }
    return 0;
}
