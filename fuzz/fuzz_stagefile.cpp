// The stage file reader on any text: it never fails silently and never takes a word that is not all of a
// whole number. Oracle: a plain reading of the file's rules (words between commas, spaces and line breaks;
// each a sign and digits within 16 bits; 900 of them) must agree with the reader, kind for kind.
#include "fuzz/fuzzsupport.h"
#include "stages/stagesetup.h"

#include <cstdint>
#include <optional>
#include <vector>

using namespace tvr;

namespace {

std::optional<std::vector<int>> plainReading(const QByteArray& text)
{
    std::vector<int> kinds;
    QByteArray word;
    auto take = [&]() -> bool {
        if (word.isEmpty())
            return true;
        int i = 0;
        if (word[0] == '-' || word[0] == '+')
            i = 1;
        if (i == word.size())
            return false;
        long long v = 0;
        for (; i < word.size(); ++i) {
            if (word[i] < '0' || word[i] > '9')
                return false;
            v = std::min<long long>(v * 10 + (word[i] - '0'), 1000000);
        }
        if (word[0] == '-')
            v = -v;
        if (v < -32768 || v > 32767)
            return false;
        kinds.push_back(int(v));
        word.clear();
        return true;
    };
    for (const char c : text) {
        if (kinds.size() == 900)
            break;
        if (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!take())
                return std::nullopt;
        } else {
            word += c;
        }
    }
    if (kinds.size() < 900 && !take())
        return std::nullopt;
    if (kinds.size() < 900)
        return std::nullopt;
    return kinds;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytesOf(data, size);
    QString error;
    const auto kinds = parseStageFile(text, &error);
    const auto plain = plainReading(text);
    fuzz::expect(kinds.has_value() == plain.has_value(), "the reader and the file's rules agree on taking it");
    if (!kinds) {
        fuzz::expect(!error.isEmpty(), "a refused stage file says why");
        return 0;
    }
    for (std::size_t i = 0; i < 900; ++i) {
        fuzz::expect(int((*kinds)[i]) == (*plain)[i], "each kind is the number written");
        const QRect tile = tileRect((*kinds)[i]);
        fuzz::expect(tile.left() >= 0 && tile.top() >= 0 && tile.right() < 320 && tile.bottom() < 160,
                     "every kind's tile lies on the sheet");
    }
    return 0;
}
