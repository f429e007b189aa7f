#!/usr/bin/env python3
# Writes the header-form seeds of the picture fuzzer into fuzz/corpus/picture/: every header size the picture
# reader knows (and the sizes it takes as the 12-byte one), both ways up, whole and cut, so that a run starts
# where a header that lies is one mutation away.   python3 fuzz/picture_seeds.py
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "picture")
COLOURS = [(255, 255, 255), (255, 0, 0), (0, 255, 0), (0, 0, 255)]  # r, g, b by index
PICTURE = [[1, 2, 3], [0, 3, 1]]  # 3 x 2, top row first


def row(y, bits):
    out = bytearray()
    acc = filled = 0
    for x in range(3):
        i = PICTURE[y][x] & (1 if bits == 1 else 3)
        r, g, b = COLOURS[i]
        if bits <= 8:
            acc, filled = acc << bits | i, filled + bits
            if filled == 8 or x == 2:
                out.append((acc << (8 - filled)) & 0xFF)
                acc = filled = 0
        elif bits == 16:
            out += struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | b >> 3)
        else:
            out += bytes((b, g, r)) + (b"\0" if bits == 32 else b"")
    while len(out) % 4:
        out.append(0)
    return bytes(out)


def bitmap(header=40, top_down=False, bits=24, compression=0, masks=None, rows=None, width=3, height=2, used=0):
    h = -height if top_down else height
    if header in (40, 64, 108, 124):
        info = struct.pack("<IiiHHIIiiII", header, width, h, 1, bits, compression, 0, 2835, 2835, used, 0)
        if header >= 108 and masks:
            info += struct.pack("<III", *masks)
    else:  # the short form, which the reader takes for every other size
        info = struct.pack("<IhhHH", header, width, h, 1, bits)
    info += bytes(max(0, header - len(info)))
    if compression == 3 and header < 108:
        info += struct.pack("<III", *masks)
    if bits <= 8:
        for i in range(used or 1 << bits):
            r, g, b = COLOURS[i % 4]
            info += bytes((b, g, r)) + (b"" if header == 12 else b"\0")
    if rows is None:
        rows = b"".join(row(y if top_down else 1 - y, bits) for y in range(2))
    offset = 14 + len(info)
    return b"BM" + struct.pack("<IIi", offset + len(rows), 0, offset) + info + rows


def unsized(b):
    return b[:2] + b"\0\0\0\0" + b[6:]


RUNS8 = bytes.fromhex("0201 0000 0003 020301 00 0001")
RUNS4 = bytes.fromhex("0211 0000 0003 2310 0001")
RGB565 = (0xF800, 0x07E0, 0x001F)
RGB888 = (0xFF0000, 0x00FF00, 0x0000FF)

SEEDS = {
    # 42 bytes, a 28-byte header: 767 x -10 as the reader sees it, no row in the file.
    "liar-28-topdown.bmp": b"BM" + struct.pack("<IIiIhhHH", 42, 0, 26, 28, 767, -10, 1, 24) + bytes(16),
    "core12-topdown.bmp": bitmap(12, True),
    "core12-4bit.bmp": bitmap(12, False, 4),
    "short52-topdown.bmp": bitmap(52, True),
    "short56-cut.bmp": unsized(bitmap(56, True)[:-2]),
    "v40-topdown-cut.bmp": unsized(bitmap(40, True)[:-2]),
    "v40-bitfields16-topdown.bmp": bitmap(40, True, 16, 3, RGB565),
    "v64-topdown.bmp": bitmap(64, True),
    "v108-bitfields16.bmp": bitmap(108, False, 16, 3, RGB565),
    "v124-bitfields32-topdown.bmp": bitmap(124, True, 32, 3, RGB888),
    "v124-8bit-4colours-topdown.bmp": bitmap(124, True, 8, used=4),
    "palette-cut.bmp": unsized(bitmap(40, False, 8, used=4)[:54 + 10]),
    "rle8-topdown.bmp": bitmap(40, True, 8, 1, rows=RUNS8, width=8, height=16, used=4),
    "rle4-cut.bmp": unsized(bitmap(40, False, 4, 2, rows=RUNS4, width=8, height=16, used=4)[:-3]),
    "short-absurd.bmp": b"BM" + struct.pack("<IIiIhhHH", 0, 0, 26, 12, 32767, -32768, 1, 24) + bytes(16),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
