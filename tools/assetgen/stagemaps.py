#!/usr/bin/env python3
"""Lays out the three stage maps and writes assets/map/stage1.dat .. stage3.dat.

The .dat files are the data the game reads; this script is how they were drawn,
kept so a stage can be reworked by editing the layout below and running it again:

    python3 tools/assetgen/stagemaps.py

Terrain kinds are the tile sheet's (see tiles.cpp). Roads are given as waypoint
paths; each road cell takes the straight or corner piece that joins its path
neighbours, and a road crossing a left-right river becomes the bridge (34).
Castles and towns stand on castle/town ground (gods' castle 36, demons' castle 35,
towns 37), and the eight cells round each of them are checked to be open ground.
"""
import os
import random

W = H = 30
GRASS, FLOWERS, LIGHT = 1, 2, 3
SAND, DRY = 13, 14
RIVER_H, RIVER_V = 15, 16
BROAD, PINE, MIXED, GROVE, PGROVE, DEEP = 17, 18, 19, 20, 21, 22
PEAK, TWIN, HILLS, CRAG = 23, 24, 25, 26
ROAD_H, ROAD_V = 27, 28
WASTE, BRIDGE = 33, 34
SQUARE, CASTLE, TOWN = 35, 36, 37
MOUNTAIN = set(range(4, 13))
OPEN = {GRASS, FLOWERS, LIGHT, SAND, DRY, WASTE, HILLS} | set(range(27, 33)) | {BRIDGE}

# (dx, dy) of the four arms
UP, RIGHT, DOWN, LEFT = (0, -1), (1, 0), (0, 1), (-1, 0)
ROAD_PIECE = {
    frozenset([LEFT, RIGHT]): 27,
    frozenset([UP, DOWN]): 28,
    frozenset([RIGHT, DOWN]): 29,
    frozenset([LEFT, DOWN]): 30,
    frozenset([RIGHT, UP]): 31,
    frozenset([LEFT, UP]): 32,
}


class Stage:
    def __init__(self, seed):
        self.g = [[GRASS] * W for _ in range(H)]
        self.rng = random.Random(seed)
        self.sites = []  # (col, row, kind)
        self.arms = {}   # road cell -> set of arms

    def inside(self, c, r):
        return 0 <= c < W and 0 <= r < H

    def meadows(self, density, kinds=(FLOWERS, LIGHT)):
        # soft patches: grow a few seeds into blobs
        for _ in range(density):
            c, r = self.rng.randrange(W), self.rng.randrange(H)
            k = self.rng.choice(kinds)
            for _ in range(self.rng.randrange(3, 9)):
                if self.inside(c, r) and self.g[r][c] == GRASS:
                    self.g[r][c] = k
                c += self.rng.choice((-1, 0, 1))
                r += self.rng.choice((-1, 0, 1))

    def patch(self, c0, r0, c1, r1, kinds, prob=1.0):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                if self.inside(c, r) and self.g[r][c] in (GRASS, FLOWERS, LIGHT, DRY, WASTE) and self.rng.random() < prob:
                    self.g[r][c] = self.rng.choice(kinds)

    def regions(self, bands, cell=6):
        """Coherent regions from smooth noise: bands of (threshold, kind), ascending."""
        n = W // cell + 2
        lattice = [[self.rng.random() for _ in range(n)] for _ in range(n)]
        for r in range(H):
            for c in range(W):
                fx, fy = c / cell, r / cell
                x0, y0 = int(fx), int(fy)
                tx, ty = fx - x0, fy - y0
                tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
                a = lattice[y0][x0] + (lattice[y0][x0 + 1] - lattice[y0][x0]) * tx
                b = lattice[y0 + 1][x0] + (lattice[y0 + 1][x0 + 1] - lattice[y0 + 1][x0]) * tx
                v = a + (b - a) * ty + self.rng.uniform(-0.05, 0.05)
                for th, kind in bands:
                    if v >= th:
                        self.g[r][c] = kind

    def shore(self, row, c0, c1):
        for c in range(c0, c1 + 1):
            if self.g[row][c] in (GRASS, FLOWERS, LIGHT, DRY, WASTE):
                self.g[row][c] = SAND

    def blob(self, cx, cy, rad, kinds, edge=(GROVE,)):
        for r in range(int(cy - rad) - 1, int(cy + rad) + 2):
            for c in range(int(cx - rad) - 1, int(cx + rad) + 2):
                if not self.inside(c, r) or self.g[r][c] not in (GRASS, FLOWERS, LIGHT, DRY):
                    continue
                d = ((c - cx) ** 2 + (r - cy) ** 2) ** 0.5 + self.rng.uniform(-0.6, 0.6)
                if d <= rad - 0.8:
                    self.g[r][c] = self.rng.choice(kinds)
                elif d <= rad + 0.3:
                    self.g[r][c] = self.rng.choice(edge)

    def range_(self, c0, r0, c1, r1):
        """Mountain range on the rectangle, drawn with the nine joining pieces."""
        assert c1 > c0 and r1 > r0
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                col = 0 if c == c0 else (2 if c == c1 else 1)
                row = 0 if r == r0 else (2 if r == r1 else 1)
                self.g[r][c] = 4 + row * 3 + col

    def put(self, c, r, k):
        if self.g[r][c] in MOUNTAIN:
            raise SystemExit(f"({c},{r}) would break a mountain range")
        self.g[r][c] = k

    def river_h(self, row, c0=0, c1=W - 1):
        for c in range(c0, c1 + 1):
            self.put(c, row, RIVER_H)

    def river_v(self, col, r0, r1):
        for r in range(r0, r1 + 1):
            self.put(col, r, RIVER_V)

    def site(self, c, r, kind):
        self.sites.append((c, r, kind))

    def road(self, *points):
        """A road along waypoints; the first and last points are castle/town cells."""
        cells = []
        for (ca, ra), (cb, rb) in zip(points, points[1:]):
            assert ca == cb or ra == rb, "road legs run straight"
            n = max(abs(cb - ca), abs(rb - ra))
            dc, dr = (cb > ca) - (cb < ca), (rb > ra) - (rb < ra)
            for i in range(n):
                cells.append((ca + dc * i, ra + dr * i))
        cells.append(points[-1])
        for i in range(1, len(cells) - 1):
            c, r = cells[i]
            arms = self.arms.setdefault((c, r), set())
            for nc, nr in (cells[i - 1], cells[i + 1]):
                arms.add((nc - c, nr - r))

    def finish(self):
        for (c, r), arms in self.arms.items():
            if len(arms) != 2:
                raise SystemExit(f"road junction at ({c},{r}): {arms}")
            here = self.g[r][c]
            if here == RIVER_H:
                if frozenset(arms) != frozenset([UP, DOWN]):
                    raise SystemExit(f"road runs along the river at ({c},{r})")
                self.g[r][c] = BRIDGE
            elif here == RIVER_V or here in MOUNTAIN:
                raise SystemExit(f"road blocked at ({c},{r}) by kind {here}")
            else:
                self.g[r][c] = ROAD_PIECE[frozenset(arms)]
        for c, r, kind in self.sites:
            self.g[r][c] = kind
            for dr in (-1, 0, 1):
                for dc in (-1, 0, 1):
                    nc, nr = c + dc, r + dr
                    if (dc or dr) and self.inside(nc, nr) and self.g[nr][nc] not in OPEN | {SQUARE, CASTLE, TOWN}:
                        if self.g[nr][nc] in MOUNTAIN or self.g[nr][nc] in (RIVER_H, RIVER_V):
                            raise SystemExit(f"site ({c},{r}) is hemmed in at ({nc},{nr})")
                        self.g[nr][nc] = GRASS
        return self.g


def stage1():
    s = Stage(1)
    s.meadows(40)
    s.range_(12, 1, 18, 4)
    s.range_(12, 14, 17, 18)
    s.range_(0, 20, 3, 24)
    s.range_(27, 9, 29, 10)
    s.river_h(12)
    for c, r, k in [(19, 2, PEAK), (11, 2, TWIN), (18, 16, HILLS), (11, 15, HILLS), (10, 17, HILLS),
                    (17, 20, CRAG), (4, 22, HILLS), (20, 1, HILLS), (28, 12 - 4, HILLS), (21, 15, HILLS)]:
        s.put(c, r, k)
    s.blob(20, 9, 3.2, (BROAD, BROAD, MIXED))
    s.blob(3, 14, 2.6, (BROAD, PINE))
    s.blob(20, 20, 3.0, (BROAD, MIXED, DEEP))
    s.blob(9, 22, 2.2, (BROAD,))
    s.blob(27, 2, 2.2, (PINE, MIXED))
    s.blob(2, 4, 2.0, (BROAD,))
    s.blob(28, 19, 1.8, (BROAD,))
    s.blob(13, 9, 1.8, (GROVE, BROAD))
    s.patch(26, 27, 29, 29, (WASTE, WASTE, DRY), 0.8)
    s.patch(19, 26, 22, 29, (DRY, WASTE), 0.6)
    s.patch(27, 21, 29, 23, (DRY,), 0.5)
    s.site(6, 1, CASTLE)
    for c, r in [(7, 6), (25, 6), (6, 17), (13, 26), (24, 16)]:
        s.site(c, r, TOWN)
    s.site(25, 25, SQUARE)
    s.road((25, 25), (25, 20), (24, 20), (24, 16))        # demons' castle - town 5
    s.road((25, 25), (13, 25), (13, 26))                  # demons' castle - town 4
    s.road((24, 16), (24, 8), (25, 8), (25, 6))           # town 5 - town 2
    s.road((25, 6), (7, 6))                               # town 2 - town 1
    s.road((6, 1), (6, 6), (7, 6))                        # gods' castle - town 1
    s.road((7, 6), (7, 17), (6, 17))                      # town 1 - town 3
    s.road((6, 17), (6, 26), (13, 26))                    # town 3 - town 4
    return s.finish()


def stage2():
    s = Stage(2)
    s.meadows(25)
    s.river_h(10)
    s.river_h(20)
    s.river_h(27)
    s.range_(15, 6, 19, 8)
    s.range_(27, 15, 29, 18)
    s.range_(8, 0, 10, 2)
    for c, r, k in [(20, 6, HILLS), (14, 7, PEAK), (26, 16, HILLS), (11, 1, TWIN), (7, 2, HILLS)]:
        s.put(c, r, k)
    s.blob(12, 15, 4.2, (BROAD, DEEP, MIXED, BROAD))
    s.blob(21, 3, 3.0, (PINE, MIXED))
    s.blob(5, 7, 2.4, (BROAD, MIXED))
    s.blob(25, 14, 2.8, (PINE, DEEP))
    s.blob(4, 29, 2.0, (BROAD,))
    s.blob(13, 29, 2.4, (BROAD, MIXED))
    s.blob(23, 29, 2.0, (PINE,))
    s.blob(6, 14, 2.4, (BROAD, PINE))
    s.blob(18, 15, 2.0, (MIXED,))
    s.blob(2, 15, 2.2, (DEEP, BROAD))
    s.blob(22, 14, 1.6, (GROVE, BROAD))
    s.blob(28, 9 - 4, 1.8, (PINE,))
    s.shore(9, 3, 7)
    s.shore(21, 9, 13)
    s.shore(26, 3, 6)
    s.shore(26, 19, 22)
    s.shore(19, 24, 27)
    s.shore(11, 10, 13)
    s.site(2, 24, CASTLE)
    for c, r in [(9, 24), (27, 25), (22, 17), (3, 4), (25, 7)]:
        s.site(c, r, TOWN)
    s.site(26, 1, SQUARE)
    s.road((26, 1), (26, 7), (25, 7))                      # demons' castle - town 5
    s.road((25, 7), (25, 12), (22, 12), (22, 17))          # town 5 - town 3 (bridge)
    s.road((22, 17), (22, 22), (27, 22), (27, 25))         # town 3 - town 2 (bridge)
    s.road((9, 24), (16, 24), (16, 25), (27, 25))          # town 1 - town 2
    s.road((2, 24), (9, 24))                               # gods' castle - town 1
    s.road((2, 24), (2, 4), (3, 4))                        # gods' castle - town 4 (two bridges)
    s.road((3, 4), (12, 4), (12, 1), (26, 1))              # town 4 - demons' castle
    return s.finish()


def stage3():
    s = Stage(3)
    s.regions([(0.0, GRASS), (0.42, DRY), (0.62, WASTE)])
    s.meadows(6, (LIGHT,))
    s.river_h(15)
    s.range_(9, 1, 14, 7)
    s.range_(16, 2, 22, 7)
    s.range_(9, 11, 20, 13)
    s.range_(8, 22, 13, 26)
    s.range_(23, 16, 26, 23)
    s.range_(0, 0, 3, 3)
    for c, r, k in [(15, 3, PEAK), (15, 5, TWIN), (7, 2, PEAK), (23, 4, TWIN), (21, 12, CRAG), (8, 12, PEAK),
                    (14, 23, TWIN), (15, 25, CRAG), (19, 22, PEAK), (20, 27, CRAG), (28, 18, TWIN),
                    (4, 6, CRAG), (7, 23, HILLS), (11, 17, CRAG), (16, 17, PEAK), (1, 13, TWIN), (29, 12, CRAG),
                    (19, 9, HILLS), (12, 9, CRAG), (5, 14, HILLS), (18, 28, PEAK), (24, 12, PEAK)]:
        s.put(c, r, k)
    s.patch(14, 27, 21, 29, (WASTE,), 1.0)
    s.patch(0, 24, 5, 29, (WASTE,), 1.0)
    s.patch(24, 0, 29, 5, (GRASS, GRASS, LIGHT), 1.0)
    s.blob(27, 12, 1.6, (PINE,), (PGROVE,))
    s.blob(4, 16, 1.8, (PINE, DEEP), (PGROVE,))
    s.blob(20, 24, 1.5, (DEEP,), (PGROVE,))
    s.blob(12, 18, 1.4, (PINE,), (PGROVE,))
    s.shore(14, 16, 21)
    s.shore(16, 0, 4)
    s.shore(14, 1, 3)
    s.site(26, 2, CASTLE)
    for c, r in [(6, 28), (27, 26), (6, 19), (16, 20), (3, 10)]:
        s.site(c, r, TOWN)
    s.site(2, 27, SQUARE)
    s.road((2, 27), (6, 27), (6, 28))                      # demons' castle - town 1
    s.road((2, 27), (2, 19), (6, 19))                      # demons' castle - town 3
    s.road((6, 19), (6, 12), (3, 12), (3, 10))             # town 3 - town 5 (bridge)
    s.road((6, 19), (15, 19), (15, 20), (16, 20))          # town 3 - town 4
    s.road((16, 20), (22, 20), (22, 26), (27, 26))         # town 4 - town 2
    s.road((27, 26), (27, 2), (26, 2))                     # town 2 - gods' castle (bridge)
    s.road((3, 10), (25, 10), (25, 2), (26, 2))            # town 5 - gods' castle
    return s.finish()


def write(grid, path):
    with open(path, "w") as f:
        for row in grid:
            f.write(",".join(str(k) for k in row) + "\n")


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "map")
    os.makedirs(out, exist_ok=True)
    for n, make in ((1, stage1), (2, stage2), (3, stage3)):
        write(make(), os.path.join(out, f"stage{n}.dat"))
