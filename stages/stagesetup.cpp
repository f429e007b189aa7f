#include "stages/stagesetup.h"

#include <cmath>

namespace tvr {

namespace {
const std::array<StageSetup, 3> kStages { {
    { { 192, 32 }, { { { 0, 0 }, { 224, 192 }, { 800, 192 }, { 192, 544 }, { 416, 832 }, { 768, 512 } } },
        { 800, 800 }, { 10, 10 }, 20, 100, 90, 80, 30, 200, 2000, 6 },
    { { 64, 768 }, { { { 0, 0 }, { 288, 768 }, { 864, 800 }, { 704, 544 }, { 96, 128 }, { 800, 224 } } },
        { 832, 32 }, { 10, -630 }, 25, 200, 100, 90, 30, 150, 3000, 8 },
    { { 832, 64 }, { { { 0, 0 }, { 192, 896 }, { 864, 832 }, { 192, 608 }, { 512, 640 }, { 96, 320 } } },
        { 64, 864 }, { -630, 10 }, 30, 500, 100, 90, 100, 100, 4000, 10 },
} };
}

const StageSetup* stagesetup(int stage)
{
    if (stage < 1 || stage > 3)
        return nullptr;
    return &kStages[std::size_t(stage - 1)];
}

int troopDraw(int stage, double r)
{
    switch (stage) {
    case 1: return int(std::floor(r * 1000)) + 500;
    case 2: return int(std::floor(r * 200)) + 700;
    case 3: return int(std::floor(r * 1000)) - 500;
    default: return 0;
    }
}

std::optional<std::array<i16, 900>> parseStageFile(const QByteArray& text, QString* error)
{
    std::array<i16, 900> kinds {};
    int count = 0;
    int pos = 0;
    const int n = int(text.size());
    auto isSep = [](char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (count < 900) {
        while (pos < n && isSep(text[pos]))
            ++pos;
        if (pos >= n)
            break;
        const int startPos = pos;
        while (pos < n && !isSep(text[pos]))
            ++pos;
        const QByteArray word = text.mid(startPos, pos - startPos);
        const auto number = wholeNumber(std::string_view(word.constData(), std::size_t(word.size())));
        if (!number) {
            if (error)
                *error = QStringLiteral("value %1 is not a whole number: \"%2\"").arg(count + 1)
                             .arg(QString::fromLatin1(word.left(20)));
            return std::nullopt;
        }
        // Kinds outside 1..37 are drawn and walked as the tile table says; only what a map cell cannot
        // hold at all is refused.
        const long long v = *number;
        if (v < kI16Min || v > kI16Max) {
            if (error)
                *error = QStringLiteral("value %1 (%2) is out of range").arg(count + 1).arg(v);
            return std::nullopt;
        }
        kinds[std::size_t(count++)] = i16(v);
    }
    if (count < 900) {
        if (error)
            *error = QStringLiteral("holds %1 terrain kinds, 900 needed").arg(count);
        return std::nullopt;
    }
    return kinds;
}

QRect tileRect(int kind)
{
    int x = 0, y = 0;
    if (kind >= 1 && kind <= 10) {
        x = (kind - 1) * 32;
    } else if (kind >= 11 && kind <= 16) {
        x = (kind - 11) * 32;
        y = 32;
    } else if (kind >= 17 && kind <= 26) {
        x = (kind - 17) * 32;
        y = 64;
    } else if (kind >= 27 && kind <= 32) {
        x = (kind - 27) * 32;
        y = 96;
    } else if (kind >= 33 && kind <= 37) {
        x = (kind - 33) * 32;
        y = 128;
    }
    return QRect(x, y, 32, 32);
}

} // namespace tvr
